/*
 * Declares a pop-up component with handlers for the offline report's closing and the back button;
 * the node of its screen group stays null until set, and a ShopHold sits beside it.
 */
#pragma once

// Presents another of the maker's games, once for each promotion.

#include "core/ui/ShopHold.h"
#include "engine/scene/Component.h"

namespace mg {

struct CEventPlayer_OnCloseOfflineReportScreen;
struct CEventPlayer_OnPressBackButton;

class SteamGamePromo : public Component {
private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&);
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);
    void OpenScreen();
    void CloseScreen();
    static void OnPressGameLink();

    Node* m_ScreenGroup = nullptr;
    ShopHold m_Hold;
};

}  // namespace mg
