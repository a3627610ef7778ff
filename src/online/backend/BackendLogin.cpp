// Logging in by one of three roads, logging out, and what a restart does to the session.

#include "online/backend/BackendLogin.h"

#include "core/content/Settings.h"
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ports/CloudSave.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "online/backend/BackendSaveData.h"
#include "online/backend/Credentials.h"
#include "online/client/Call.h"
#include "online/services/GameServiceManager.h"
#include "online/services/OstrelAnalytic.h"

namespace mg {
namespace {

// The HTTP status that OnLoginFailed takes to mean that the backend has no such account.
constexpr int kUnknownAccountStatus = 400;
constexpr float kReloadDelay = 0.5f;

}  // namespace

// The preference holds the enumerator's position (GameService 0, Device 1, CustomId 2), so
// reordering SignInMethod would change the meaning of values already stored.
SignInMethod GetSignInMethod() { return static_cast<SignInMethod>(Preferences::GetInt("SignInMethod")); }

void SetSignInMethod(SignInMethod method) { Preferences::SetInt("SignInMethod", static_cast<int>(method)); }

void BackendLogin::Awake() {
    if (KeepFirstInstance()) m_OfflineMode = Settings::Get<bool>("m_OfflineMode");
}

void BackendLogin::OnEnable() {
    CEventManager::AddListener(this, &BackendLogin::CPlayer_OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &BackendLogin::CPlayer_OnReconnectLogin);
}

void BackendLogin::OnDisable() { CEventManager::RemoveListeners(this); }

void BackendLogin::CPlayer_OnReconnectLogin(const CBackendEvent_ReconnectLogin& event) {
    // This class queues the prompting form itself when a login or the connection test fails.
    // Answering it with another login would turn one failure into a loop.
    if (event.m_PromptNoConnectionScreen) return;
    if (m_SignedInGameService) return GameServiceManager::LoadExternalAuthenticationCredentials();
    StartLogin(false);
}

void BackendLogin::StartLogin(bool createAccount) {
    if (PlayerLoginIsValid()) return;
    if (m_OfflineMode) return FinishOffline();
    Backend_Login(createAccount);
}

void BackendLogin::FinishOffline() {
    // Opens the gate without a single request. Both flags are set before the event is queued, so
    // its listeners find the loading finished.
    GameInstance::m_CanStartLoadingScreen = true;
    m_FinishedAllDataLoading = true;
    CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
}

void BackendLogin::GameServiceSignInSuccess(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    // Remembered so that a later reconnect asks the game service for credentials again instead of
    // taking the device road.
    m_SignedInGameService = true;
    StartLoginWithGameService(serverAuthCode, credentials);
}

void BackendLogin::GameServiceSignInFailed() {
    m_SignedInGameService = false;
    StartLogin(false);
}

void BackendLogin::StartLoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    // Unlike StartLogin, this goes on when a login already exists, because signing in to a game
    // service may switch the account of a running game.
    if (m_OfflineMode && !PlayerLoginIsValid()) return FinishOffline();
    Backend_LoginWithGameService(serverAuthCode, credentials);
}

void BackendLogin::Backend_Login(bool createAccount) {
    const auto device = ThisDevice();
    // Without a usable device identity the custom id is the road left. Otherwise the platform
    // picks the Road, which only matters to OnLoginFailed.
    if (!device) return Backend_LoginWithCustomId(createAccount);
    const Road road = device->platform == wire::kAndroid ? Road::AndroidDevice : Road::IOSDevice;
    Call(
        wire::LoginWithDevice{*device, createAccount},
        [](const wire::LoginResult& result) {
            // Only the first login of the process records Device, so a later one does not replace
            // the method already stored.
            if (!m_HasLogin) SetSignInMethod(SignInMethod::Device);
            StoreLogin(result);
        },
        [road](const wire::Error& error) { OnLoginFailed(road, error); });
}

void BackendLogin::Backend_LoginWithCustomId(bool createAccount) {
    Call(
        wire::LoginWithCustomId{CustomLoginID(), createAccount},
        [](const wire::LoginResult& result) {
            StoreLogin(result);
            SetSignInMethod(SignInMethod::CustomId);
            OstrelAnalytic::StartFirebaseAnalytic();
        },
        [](const wire::Error& error) { OnLoginFailed(Road::CustomId, error); });
}

void BackendLogin::Backend_LoginWithGameService(const std::string& serverAuthCode,
                                                const ServerCredentials& credentials) {
    // A login already in place means that the game is running on some account, so
    // OnGameServiceLogin must restart it rather than simply store the result.
    if (PlayerLoginIsValid()) m_RestartGameAfterSignIn = true;
    const PlatformKind platform = Device::Get().Platform();
    if (platform == PlatformKind::Other) return Backend_LoginWithCustomId(true);

    const auto account = platform == PlatformKind::Android ? GoogleAccount(serverAuthCode)
                                                           : GameCenterAccount(serverAuthCode, credentials);
    Call(wire::LoginWithGameService{account, false}, OnGameServiceLogin, [](const wire::Error& error) {
        Log::Warning("The game service's account could not log in: {}", error.Report());
        Backend_Login(false);
    });
}

void BackendLogin::OnGameServiceLogin(const wire::LoginResult& result) {
    SetSignInMethod(SignInMethod::GameService);
    // The flag is read and cleared in one step, so one sign-in causes one restart at most. Without
    // it this is an ordinary login.
    if (!std::exchange(m_RestartGameAfterSignIn, false)) return StoreLogin(result);

    // An existing account may load its cloud copy after the restart. A newly created one has none,
    // so loading is turned off and the current save is uploaded to it instead.
    CPlayerData::m_CanCloudLoad = !result.newlyCreated;
    GameInstance::m_LoadingDifferentAccount = result.newlyCreated;
    if (result.newlyCreated) UploadFile(kCloudSaveFileName);
    CGameManager::RestartGame();
}

// The one immediate retry asks for the account to be created, which is how a new player gets one.
// Without that retry, the login is sent again later in the background, and then the player is not interrupted.
void BackendLogin::OnLoginFailed(Road road, const wire::Error& error) {
    const bool isUnknown = error.httpStatus == kUnknownAccountStatus;
    // The first failure finds 0, raises it to 1 and retries with creation. If that fails too, it
    // finds 1 and leaves the next attempt to m_LoginRetry.
    const bool retries = m_LoginFailTryAgainAmount <= 0;
    // Read before m_IsQuietLogin is cleared below, since the last prompt still depends on it. The
    // retry branch leaves the flag set, so the immediate retry of a quiet login is quiet as well.
    const bool tellsPlayer = !m_IsQuietLogin;
    // An unknown account is reported at once on Android, but on the custom id only after the
    // creating retry has failed. An iPhone gets the reconnect prompt below instead, whatever the
    // error.
    if (tellsPlayer && isUnknown && (road == Road::AndroidDevice || (road == Road::CustomId && !retries))) {
        CEventManager::QueueEvent(CBackendEvent_LoginFailed(error));
    }
    if (retries) {
        ++m_LoginFailTryAgainAmount;
        Backend_Login(true);
    } else {
        // Back to 0, so the next background attempt gets its creating retry again. After other
        // errors the count stays until a login succeeds.
        if (isUnknown) m_LoginFailTryAgainAmount = 0;
        m_IsQuietLogin = false;
        m_LoginRetry.Failed();
    }
    if (tellsPlayer && road == Road::IOSDevice) CEventManager::QueueEvent(CBackendEvent_ReconnectLogin(true));
    if (road != Road::CustomId) Log::Warning("The device could not log in: {}", error.Report());
}

void BackendLogin::StoreLogin(const wire::LoginResult& result) {
    CEventManager::QueueEvent(CBackendEvent_LoginSuccess(result));
    // Compared before the id is overwritten. The same player keeps what is known of the cloud
    // copy; for another player it must be looked at again before anything is uploaded.
    if (result.playerId != m_PlayerBackendID) m_CloudCopy = CloudCopy::Unknown;
    BackendClient::SetSessionToken(result.sessionToken);
    m_PlayerBackendID = result.playerId;
    m_PlayerEntityID = result.entity.id;
    m_PlayerEntityType = result.entity.type;
    m_LoginFailTryAgainAmount = 0;
    m_IsQuietLogin = false;
    m_LoginRetry.Succeeded();
    ForgetRefusedDownloads();
    // Comes last, when the session token and the ids are in place and the retry state is reset.
    Backend_LoginSuccessAll();
}

void BackendLogin::LogoutAndRestart() {
    CPlayerData::m_CanCloudLoad = true;
    // Until the next login's comparison, a save would stamp this shop as nobody's, or as the next account's.
    GameInstance::m_FinishedSavefileLoading = false;
    // PlayerLoginIsValid tests this id, so once it is empty BackendLogin::RestartGame sets
    // m_IsRestarting instead of asking for the loads to be repeated.
    m_PlayerBackendID.clear();
    m_CallLoginSuccessAfterRestart = false;
    BackendClient::ForgetAllCredentials();
    CGameManager::RestartGame();
}

void BackendLogin::RestartGame() {
    m_LoadingSuccessCount = 0;
    m_FinishGetUserReadOnlyData = m_SuccessGetServerTime = m_SuccessGetServerTimeNow = false;
    m_FinishGetGameVersion = m_FinishGetPlayerLeaderboardStat = false;
    // Assigning a fresh RetryPause drops pauses left from before the restart. m_LoginRetry is not
    // among them and keeps its state.
    for (RetryPause* retry : {&m_ServerTimeNowRetry, &m_GameStartRetry, &m_ServerTimestampRetry, &m_HeldDataRetry,
                              &m_VersionRetry, &m_LeaderboardStatRetry}) {
        *retry = {};
    }
    m_FinishedAllDataLoading = false;
    BackendSaveData::ForgetLogin();
    // A login outlives the restart. When there is one, OnSceneStart repeats the loads without
    // logging in again.
    m_CallLoginSuccessAfterRestart = PlayerLoginIsValid();
    if (!PlayerLoginIsValid()) m_IsRestarting = true;
}

void BackendLogin::OnSceneStart() {
    // Cleared as it is read, so the loads are repeated once per restart and an ordinary scene
    // start does nothing here.
    if (!std::exchange(m_CallLoginSuccessAfterRestart, false)) return;
    Instance()->After(kReloadDelay, [] {
        BackendSaveData::Init();
        Backend_LoginSuccessAll();
    });
}

void BackendLogin::TestConnectionValid() {
    const auto address = Settings::Get<std::string>("connectivityProbeUrl");
    Http::Get(address.empty() ? BackendClient::BaseUrl() + "/" : address, [](const HttpResponse& response) {
        // Only the body decides: a reply with content counts as a connection whatever its status,
        // and an empty one brings the no-connection prompt.
        if (response.body.empty()) return CEventManager::QueueEvent(CBackendEvent_ReconnectLogin(true));
        CEventManager::QueueEvent(CBackendEvent_ReconnectSuccess());
    });
}

}  // namespace mg
