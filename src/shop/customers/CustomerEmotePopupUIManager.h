#pragma once

// Shows emotes above customers.

#include "core/events/CSingleton.h"
#include "shop/customers/EmoteType.h"

namespace mg {

class FloatingPopups;

class CustomerEmotePopupUIManager : public CSingleton<CustomerEmotePopupUIManager> {
public:
    void ShowUI(Node& caller, Vec3 offsetPos, EEmoteType emoteType);
    // As if it had already been up for `timeOffset` seconds.
    void ShowSpecialEventEmote(Node& caller, Vec3 offsetPos, EEmoteType emoteType, float timeOffset);
    void HideAllUI();

private:
    void Build() override;

    FloatingPopups* m_Popups = nullptr;
};

}  // namespace mg
