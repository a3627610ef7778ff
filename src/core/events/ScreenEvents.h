#pragma once

// The records of the screens and of input.

#include <string>

#include "core/events/CEvent.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"

namespace mg {

// The offers of the gem shop. The backend knows them by value.
MG_ENUM(EShopItem, Gold1 = 6, Gold2, Gold3, FoilBasicPack = 27, FoilRarePack, FoilEpicPack, FoilLegendPack);

struct CEventPlayer_SetCanvasGroupVisibility : CEvent {
    explicit CEventPlayer_SetCanvasGroupVisibility(bool isVisible) : m_IsVisible(isVisible) {}
    bool m_IsVisible;  // False while a full-screen screen is open.
};

struct CEventPlayer_MainMenuSliderUpdated : CEvent {
    CEventPlayer_MainMenuSliderUpdated(Handle<Node> currentScreen, int screenIndex)
        : m_CurrentScreen(std::move(currentScreen)), m_ScreenIndex(screenIndex) {}
    Handle<Node> m_CurrentScreen;
    int m_ScreenIndex;
};

struct CEventPlayer_UpdateBottomGroupUI : CEvent {
    CEventPlayer_UpdateBottomGroupUI(int screenIndex, bool isOpenUI)
        : m_ScreenIndex(screenIndex), m_IsOpenUI(isOpenUI) {}
    int m_ScreenIndex;
    bool m_IsOpenUI;
};

struct CEventPlayer_ShowItemInIAPShop : CEvent {
    explicit CEventPlayer_ShowItemInIAPShop(EShopItem item) : m_Item(item) {}
    EShopItem m_Item;
};

struct CEventPlayer_OnPressBackButton : CEvent {
    explicit CEventPlayer_OnPressBackButton(bool isAtMainMenu) : m_IsAtMainMenu(isAtMainMenu) {}
    bool m_IsAtMainMenu;  // No pop-up holds the screen.
};

struct CEventPlayer_TouchScreen : CEvent {};

struct CEventPlayer_TouchReleased : CEvent {
    explicit CEventPlayer_TouchReleased(Vec3 releaseVector) : m_ReleaseVector(releaseVector) {}
    Vec3 m_ReleaseVector;  // From press to release, as a share of the screen's size.
};

struct CEventPlayer_WaitForKeyboardInput : CEvent {
    explicit CEventPlayer_WaitForKeyboardInput(std::string text) : m_Text(std::move(text)) {}
    std::string m_Text;  // Empty when the player cancelled.
};

}  // namespace mg
