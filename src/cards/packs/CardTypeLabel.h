#pragma once

// A card's full type name, such as "Gold Edition Epic Foil". It springs in, and shimmers for a foil card.

#include "core/content/CardData.h"
#include "engine/scene/Component.h"

namespace mg {

class Animation;
class UIText;

class CardTypeLabel final : public Component {
public:
    // It keeps out of sight for `delay` seconds.
    explicit CardTypeLabel(float delay) : m_Delay(delay) {}

    void Show(const CardData& card);

private:
    void Build() override;

    float m_Delay;
    UIText* m_Text = nullptr;
    Animation* m_CardTypeTextEnterAnim = nullptr;
    Animation* m_FoilTextAnim = nullptr;
};

}  // namespace mg
