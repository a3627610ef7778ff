/*
 * Opens and closes the quit prompt on the back key, and on a confirmed quit asks for a cloud save
 * and ends the game after a fixed delay. The saving note doubles as the state that locks the
 * prompt once quitting has begun.
 */
#include "screens/menu/QuitGameScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Dialog.h"
#include "engine/Engine.h"
#include "screens/menu/MainMenuSlider.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

constexpr float kSecondsToUpload = 5;

}  // namespace

void QuitGameScreen::Build() {
    using namespace kit;
    auto dialog = Dialog(Layer(GetNode(), UILayer::Prompt),
                         {"Quit Game"_t,
                          "icons/door",
                          "Close the shop for now? It keeps earning while you are away."_t,
                          {{"Cancel", "Stay"_t, ButtonStyle::Confirm, [this] { CloseScreen(); }},
                           {"ConfirmQuit", "Quit"_t, ButtonStyle::Danger, [this] { OnPressQuitGame(); }}}});
    m_ScreenGroup = dialog.root;
    m_AnswerGroup = dialog.answers;
    m_SavingGroup = Waiting(dialog.body, "Saving..."_t).Hidden();
}

void QuitGameScreen::OnEnable() { CEventManager::AddListener(this, &QuitGameScreen::OnPressBackButton); }

void QuitGameScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void QuitGameScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    // These two pages are list screens, which the key closes first.
    MainMenuSlider& pager = *MainMenuSlider::Instance();
    const bool isOnList = pager.FocusedPage() == MenuPage::Quests || pager.FocusedPage() == MenuPage::Offers;
    // This press only turns the page; the prompt can open on a later one, once the shop is in
    // front.
    if (event.m_IsAtMainMenu && isOnList) return pager.SetFocusedScreen(MenuPage::Shop);
    // Quitting is already under way here, so the key must not close the prompt.
    if (m_SavingGroup->IsActiveSelf()) return;
    // Closing works wherever the key is pressed, while opening needs the main menu.
    if (m_IsScreenOpen) return CloseScreen();
    if (event.m_IsAtMainMenu) OpenScreen();
}

void QuitGameScreen::OpenScreen() {
    SoundManager::GenericMenuOpen();
    m_ScreenGroup->SetActive(true);
    m_Hold.Take();
    m_IsScreenOpen = true;
}

void QuitGameScreen::CloseScreen() {
    SoundManager::GenericConfirm();
    m_Hold.Release();
    m_ScreenGroup->SetActive(false);
    m_IsScreenOpen = false;
    PlaceObjectManager::SetDontAllowTap();
}

void QuitGameScreen::OnPressQuitGame() {
    SoundManager::GenericConfirm();
    // With the answers hidden, the player can neither confirm twice nor cancel while the timer
    // runs.
    m_AnswerGroup->SetActive(false);
    m_SavingGroup->SetActive(true);
    CEventManager::QueueEvent(CEventPlayer_ForceCloudSave());
    // The delay is fixed: the game quits after five seconds whether or not the save has ended by
    // then.
    After(kSecondsToUpload, Engine::Quit);
}

}  // namespace mg
