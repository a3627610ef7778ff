#pragma once

// The answer to an action that the player cannot pay for: one panel for each currency, which says where more comes
// from.

#include <vector>

#include "core/events/CurrencyEvents.h"
#include "core/ui/ShopHold.h"
#include "engine/scene/Node.h"

namespace mg {

struct CEventPlayer_OnPressBackButton;

class NotEnoughGoldGemScreen final : public Component {
public:
    void OnPressCloseScreen();
    void OnPressGoShop(ECurrencyType type);
    // Gems that arrive get no pop-up: their icons fly to the counter.
    void OpenGetGemScreen(int /*amount*/, bool /*isNewsletterReward*/) {}

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void NotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& evt);
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
    void CPlayer_OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen&) {}
    // Any other index hides them all.
    void ShowPanel(int resourceIndex);

    // By ECurrencyType.
    std::vector<Node*> m_ScreenList;
    bool m_IsScreenOpen = false;
    ShopHold m_Hold;
};

}  // namespace mg
