/*
 * Compares, in each Update, whether the screen is open with whether its page is in front, and
 * brings the two together. If the screen changed since the last look, the pager follows it;
 * otherwise the screen follows the pager.
 */
#include "screens/menu/PagedScreen.h"

#include "core/player/GameInstance.h"
#include "core/ui/GenericSliderScreen.h"
#include "screens/menu/MainMenuSlider.h"

namespace mg {

PagedScreen::PagedScreen(GenericSliderScreen& screen, MenuPage page) : m_Screen(screen), m_Page(page) {
    screen.m_IsPage = true;
    screen.m_CloseIfScreenOpened = false;
}

void PagedScreen::Update() {
    MainMenuSlider& pager = *MainMenuSlider::Instance();
    const bool isInFront = pager.FocusedPage() == m_Page;
    const bool isOpen = m_Screen.m_IsScreenOpen;
    if (isOpen == isInFront) {
        m_WasOpen = isOpen;
    } else if (isOpen != m_WasOpen) {
        if (isOpen) ShopHold::DismissAll();
        pager.SetFocusedScreen(isOpen ? m_Page : MenuPage::Shop);
        m_WasOpen = isOpen;
    } else if (GameInstance::m_HasFinishHideLoadingScreen) {
        isInFront ? m_Screen.OpenScreen() : m_Screen.CloseScreen();
        // Read back instead of assumed: if the screen did not change, the next Update tries again.
        m_WasOpen = m_Screen.m_IsScreenOpen;
    }
}

}  // namespace mg
