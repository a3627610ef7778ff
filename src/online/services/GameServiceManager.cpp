/*
 * Signs the player in to the game service and passes that identity to the backend, or lets the
 * device login take over. Start launches a delayed check that either connects or falls back. A
 * sign-in asked of the device is answered in OnAuthStatusChange, and from there the credentials
 * are fetched and used to log in or to link. m_PlayerHasLoggedIn and the backend's own login state
 * together decide whether a failure still needs the fallback. Both LoginAsSignedInPlayer and
 * FallBackToDevice set m_CanStartLoadingScreen, so loading need not wait for the backend's answer.
 */
#include "online/services/GameServiceManager.h"

#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/services/AchievementManager.h"

namespace mg {
namespace {

constexpr float kSignInDelay = 0.2f;
constexpr float kProbeDelay = 5;
constexpr int kLastStepWithoutProgress = 4;

// Decides whether an account switch needs a cloud save first. With the tutorial unfinished and its
// index at 0, subgroup 4 still counts as no progress, while 5 counts as progress.
bool HasProgress() {
    return CPlayerData::m_HasFinishedTutorial || CPlayerData::m_TutorialIndex > 0 ||
           CPlayerData::m_TutorialSubgroupIndex > kLastStepWithoutProgress;
}

}  // namespace

void GameServiceManager::OnEnable() { Device::Get().SetAuthListener({this, OnAuthStatusChange}); }

void GameServiceManager::OnDisable() { Device::Get().SetAuthListener({}); }

void GameServiceManager::Start() {
    if (CGameManager::Instance()->m_DebugForceOfflineMode) {
        GameInstance::m_CanStartLoadingScreen = true;
    } else {
        StartRoutine(DelayedStartCheck());
    }
}

Routine GameServiceManager::DelayedStartCheck() {
    co_await Seconds(kSignInDelay);
    GameServiceCheck();
    co_await Seconds(kProbeDelay);
    BackendLogin::TestConnectionValid();
}

bool GameServiceManager::IsAvailable() { return Device::Get().IsGameServiceAvailable(); }

bool GameServiceManager::IsAuthenticated() { return Device::Get().IsSignedIn(); }

void GameServiceManager::GameServiceCheck() {
    if (GetSignInMethod() == SignInMethod::GameService) return ConnectGameService();
    // The probe at start runs only once, and without another a server that stays away would never be reported.
    if (BackendLogin::m_IsRestarting) BackendLogin::TestConnectionValid();
    FallBackToDevice();
}

void GameServiceManager::ConnectGameService() {
    BackendLogin::TestConnectionValid();
    if (!IsAvailable()) return FallBackToDevice();
    // No login follows here: the result arrives in OnAuthStatusChange, which carries on from this
    // point.
    if (!IsAuthenticated()) return Device::Get().SignIn();
    if (!BackendLogin::PlayerLoginIsValid()) LoginAsSignedInPlayer();
}

void GameServiceManager::FallBackToDevice() {
    GameInstance::m_CanStartLoadingScreen = true;
    BackendLogin::GameServiceSignInFailed();
}

void GameServiceManager::OnAuthStatusChange(AuthStatus status, const DeviceError& error) {
    if (!error && status == AuthStatus::SignedIn) return OnPlayerLoginSuccess();
    // With neither login held this is a failed sign-in, and the device takes over. Otherwise a
    // backend login may be in use, so it is left alone and only the game service's state is
    // dropped.
    if (!m_PlayerHasLoggedIn && !BackendLogin::PlayerLoginIsValid()) return FallBackToDevice();
    SetSignInMethod(SignInMethod::Device);
    m_PlayerHasLoggedIn = false;
}

void GameServiceManager::OnPlayerLoginSuccess() {
    // A repeated SignedIn report stops here, so the event and the backend login are not sent
    // twice.
    if (std::exchange(m_PlayerHasLoggedIn, true)) return;
    CEventManager::QueueEvent(CEventPlayer_OnGameServiceLoginSuccess(true));
    LoginAsSignedInPlayer();
    if (std::exchange(GameInstance::m_IsPressedShowAchievementButton, false)) {
        // After the news has gone round, so that the list holds what was earned while signed out.
        Instance()->After(0, AchievementManager::ShowAchievementsUI);
    }
}

void GameServiceManager::LoginAsSignedInPlayer() {
    GameInstance::m_CanStartLoadingScreen = true;
    if (Device::Get().Platform() == PlatformKind::Other) return BackendLogin::GameServiceSignInFailed();
    LoadExternalAuthenticationCredentials();
}

void GameServiceManager::LoadExternalAuthenticationCredentials() {
    Device::Get().LoadServerCredentials([](const DeviceResult<ServerCredentials>& result) {
        if (result.error) {
            CEventManager::QueueEvent(CBackendEvent_LinkGameServiceCallback(false));
            // A failed link leaves the current backend login in use; the fallback is needed only
            // without one.
            if (!BackendLogin::PlayerLoginIsValid()) FallBackToDevice();
            return;
        }
        const bool isIPhone = Device::Get().Platform() == PlatformKind::IPhone;
        // An iPhone sends the local player id as its code; the other platforms send the server
        // auth code.
        const std::string code = isIPhone ? Device::Get().LocalPlayerId() : result.value.serverAuthCode;
        if (BackendLogin::PlayerLoginIsValid()) return BackendLogin::Backend_LinkGameService(code, result.value);
        BackendLogin::GameServiceSignInSuccess(code, result.value);
    });
}

void GameServiceManager::AuthenticationCompletion(bool success) {
    if (success) return;
    CEventManager::QueueEvent(CBackendEvent_LinkGameServiceCallback(false));
    if (!m_PlayerHasLoggedIn && !BackendLogin::PlayerLoginIsValid()) FallBackToDevice();
}

void GameServiceManager::SignOut(bool switchAccount) {
    if (!switchAccount) {
        LeaveGameService();
        CEventManager::QueueEvent(CEventPlayer_OnGameServiceLoginSuccess(false));
    } else if (HasProgress()) {
        // The sign-out is handed over as the step after the save, because it drops the login that
        // the save belongs to.
        BackendSaveData::AfterForcedCloudSave(SignOutAndRestart);
    } else {
        SignOutAndRestart();
    }
}

void GameServiceManager::SignOutAndRestart() {
    LeaveGameService();
    BackendLogin::LogoutAndRestart();
    GameInstance::m_LoadingDifferentAccount = false;
}

void GameServiceManager::LeaveGameService() {
    // Cleared so that the next SignedIn report gets past the guard in OnPlayerLoginSuccess.
    m_PlayerHasLoggedIn = false;
    SetSignInMethod(SignInMethod::Device);
    Device::Get().SignOut();
}

}  // namespace mg
