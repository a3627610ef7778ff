#pragma once

// A pop-up that sets a reduced price against the usual one.

#include <string>

#include "engine/scene/Node.h"

namespace mg {

class UIText;

class OfferScreen final : public Component {
public:
    // An empty price leaves its text as it is.
    void OpenScreen(const std::string& discountPrice, const std::string& originalPrice);
    void CloseScreen() { m_ScreenGrp->SetActive(false); }

private:
    void Build() override;

    Node* m_ScreenGrp = nullptr;
    UIText* m_DiscountedPrice_Text = nullptr;
    UIText* m_OriginalPrice_Text = nullptr;
};

}  // namespace mg
