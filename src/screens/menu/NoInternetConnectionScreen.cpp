#include "screens/menu/NoInternetConnectionScreen.h"

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"

namespace mg {
namespace {

constexpr float kRestartDelay = 5;

void RestartForConnection() {
    GameInstance::m_IsOnline = false;
    ++GameInstance::m_NoInternetResetCountTotal;
    ++GameInstance::m_NoInternetResetCount;
    CGameManager::RestartGame();
}

}  // namespace

void NoInternetConnectionScreen::OnEnable() {
    using Self = NoInternetConnectionScreen;
    CEventManager::AddListener(this, &Self::OnConnected<CBackendEvent_FinishBackendDataLoading>);
    CEventManager::AddListener(this, &Self::OnConnected<CBackendEvent_ReconnectSuccess>);
    CEventManager::AddListener(this, &Self::OnConnectionLost<CBackendEvent_LoginFailed>);
    CEventManager::AddListener(this, &Self::OnConnectionLost<CBackendEvent_ReconnectLogin>);
}

void NoInternetConnectionScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void NoInternetConnectionScreen::ShowConnectionErrorAndResetGame() {
    OstrelAnalytic::NoInternetScreenShown();
    const bool givesUp = GameInstance::m_NoInternetResetCount >= GameInstance::m_NoInternetResetCountLimit;
    m_ScreenGroup->SetActive(GameInstance::m_NoInternetResetCount > 0 && !givesUp);
    // Given up, the game stays offline until a reconnect: on a phone every failed login reports the connection lost,
    // and each restart logs in again, so starting over here would restart the game for as long as the outage lasts.
    if (givesUp) {
        GameInstance::m_IsOnline = false;
    } else if (!m_CurrentCoroutine.IsRunning()) {
        m_CurrentCoroutine = After(kRestartDelay, RestartForConnection);
    }
}

void NoInternetConnectionScreen::ReconnectSuccess() {
    if (!BackendLogin::m_HasLogin || !BackendLogin::PlayerLoginIsValid()) return;
    GameInstance::m_NoInternetResetCount = GameInstance::m_NoInternetResetCountTotal = 1;
    GameInstance::m_IsOnline = true;
    m_CurrentCoroutine.Stop();
    if (m_ScreenGroup->IsActiveSelf()) OstrelAnalytic::NoInternetScreenReconnectSuccess();
    m_ScreenGroup->SetActive(false);
}

}  // namespace mg
