/*
 * Turns a request to close the window into a question, and on a yes saves and quits once no cloud
 * sync is running. The close handler queues an event that opens the prompt. Two flags steer the
 * rest: m_WasAsked tells a first request from a repeated one, and m_ReadyToClose freezes the
 * prompt after the player confirms.
 */
#include "screens/menu/QuitScreen.h"

#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CGameData.h"
#include "core/player/GameInstance.h"
#include "core/ui/kit/Containers.h"
#include "core/ui/kit/Dialog.h"
#include "engine/Engine.h"

namespace mg {
namespace {

constexpr float kSyncPollSeconds = 0.2f;

}  // namespace

void QuitScreen::Build() {
    using namespace kit;
    auto dialog = Dialog(Layer(GetNode(), UILayer::System, 2),
                         {"Quit Game"_t,
                          "icons/door",
                          "Close the shop for now? It keeps earning while you are away."_t,
                          {{"Cancel", "Stay"_t, ButtonStyle::Confirm, [this] { CloseScreen(); }},
                           {"ConfirmQuit", "Quit"_t, ButtonStyle::Danger, [this] { PressCloseGameButton(); }}}});
    m_ScreenGroup = dialog.root;
    m_LoadingScreenGroup = Waiting(dialog.body, "Saving..."_t).Hidden();
}

void QuitScreen::OnEnable() {
    CEventManager::AddListener(this, &QuitScreen::OnPlayerQuiting);
    CEventManager::AddListener(this, &QuitScreen::OnPressBackButton);
    Engine::SetCloseHandler([this] { return TakeCloseRequest(); });
}

void QuitScreen::OnDisable() {
    CEventManager::RemoveListeners(this);
    // The handler captures this component, so it must not outlive the time that the component is
    // enabled.
    Engine::SetCloseHandler({});
}

// In the background nobody would see the question.
bool QuitScreen::TakeCloseRequest() {
    // True means that the prompt takes over, false lets the close go ahead. The first request sets
    // m_WasAsked and returns true, a second returns false. While paused, the flag stays untouched.
    if (Engine::IsPaused() || std::exchange(m_WasAsked, true)) return false;
    CEventManager::QueueEvent(CEventPlayer_PlayerQuiting());
    return true;
}

void QuitScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton&) {
    if (m_ScreenGroup->IsActiveSelf()) CloseScreen();
}

void QuitScreen::OpenScreen() {
    if (m_ReadyToClose) return;
    m_ScreenGroup->SetActive(true);
    m_Hold.Take();
    CGameManager::OpenCloseGameScreen();
}

void QuitScreen::CloseScreen() {
    if (m_ReadyToClose) return;
    // Staying in the game clears the flag, so the next close request asks again.
    m_WasAsked = false;
    m_ScreenGroup->SetActive(false);
    m_Hold.Release();
    CGameManager::ExitCloseGameScreen();
}

void QuitScreen::PressCloseGameButton() {
    // From here on OpenScreen and CloseScreen return early, and a second press starts no second
    // routine.
    if (std::exchange(m_ReadyToClose, true)) return;
    m_LoadingScreenGroup->SetActive(GameInstance::m_IsSyncingToCloud);
    StartRoutine(QuitOnceSynced());
    CGameData::instance.SaveGameData(true);
}

// Looks at the sync flag every 0.2 seconds for as long as the sync lasts. m_WasAsked stays set
// meanwhile, so another close request from the window does not wait for it.
Routine QuitScreen::QuitOnceSynced() {
    while (GameInstance::m_IsSyncingToCloud) co_await Seconds(kSyncPollSeconds);
    Engine::Quit();
}

}  // namespace mg
