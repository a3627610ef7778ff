// Start-up, restart and quitting.

#include "core/flow/CGameManager.h"

#include <fmt/chrono.h>

#include "core/content/Settings.h"
#include "core/events/AccountEvents.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "core/ports/AwayNotices.h"
#include "core/ports/BackendSession.h"
#include "core/ports/PlayAnalytics.h"
#include "core/util/Screenshot.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"

namespace mg {
namespace {

// Both names refer to values already stored on devices; under a changed name a stored value would
// no longer be found.
constexpr std::string_view kResetGameKey = "ResetGame";
constexpr std::string_view kFinishedTutorialKey = "HasFinishedTutorial";

constexpr int kSleepTimeout = 300;
constexpr int kFrameRate = 60;
constexpr float kFrameRateDelay = 1;
// Seconds that the scene clock must pass before a scene change or a local save is allowed.
constexpr float kSettleTime = 0.5f;
constexpr float kDiskReadDelay = 0.0001f;
constexpr float kLoadedNoticeDelay = 0.1f;
constexpr float kSceneLoadDelay = 1;

// T is deduced from the field, so a setting is read as the type its field is declared with, such
// as int for m_ScreenshotScaling.
template <class T>
void ReadSetting(std::string_view name, T& field) {
    field = Settings::Get<T>(name);
}

// The time is cut to whole seconds and written with hyphens, as some file systems refuse colons in
// a name: 23:05:09 becomes 23-05-09.
std::string LocalTimeStamp() {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%d %H-%M-%S}", fmt::localtime(seconds));
}

}  // namespace

void CGameManager::Build() {
    ReadSetting("m_DebugForceOfflineMode", m_DebugForceOfflineMode);
    ReadSetting("m_DeveloperModeEnabled", m_DeveloperModeEnabled);
    ReadSetting("m_SpecialGameMode", m_SpecialGameMode);
    ReadSetting("m_ForceFinishTutorial", m_ForceFinishTutorial);
    ReadSetting("m_ForceResetTutorial", m_ForceResetTutorial);
    ReadSetting("m_ForceNoCloudSaveLoad", m_ForceNoCloudSaveLoad);
    ReadSetting("m_EnableScreenshotTaking", m_EnableScreenshotTaking);
    ReadSetting("m_ScreenshotScaling", m_ScreenshotScaling);
    ReadSetting("m_ForceLevelHardLimit", m_ForceLevelHardLimit);
    ReadSetting("m_LevelHardLimit", m_LevelHardLimit);
    ReadSetting("m_IsShowingBlackGhost", m_IsShowingBlackGhost);
    ReadSetting("m_MoneyCostMultiplierTotal", m_MoneyCostMultiplierTotal);
    ReadSetting("m_MoneyCostMultiplierEachLevel", m_MoneyCostMultiplierEachLevel);
}

void CGameManager::Awake() {
    // A second instance stops here, before it could start another load over the running game.
    if (!KeepFirstInstance()) return;
    StartLoading();
    // Without a first mark, a resume that comes before any pause would measure its absence from
    // the default DateTime.
    ResetLastPauseTime();
}

void CGameManager::OnEnable() {
    CEventManager::AddListener(this, &CGameManager::CPlayer_OnChangeScene);
    CEventManager::AddListener(this, &CGameManager::CPlayer_OnEvaluateTimePassed);
    CEventManager::AddListener(this, &CGameManager::OnGetPlayerTagsSuccess);
    CEventManager::AddListener(this, &CGameManager::OnSaveLoadCloudFileSuccess);
}

void CGameManager::OnDisable() { CEventManager::RemoveListeners(this); }

void CGameManager::Start() {
    Init();
    m_IsMobile = Device::Get().Platform() != PlatformKind::Other;
}

void CGameManager::Init() {
    Device::Get().SetSleepTimeout(kSleepTimeout);
    After(kFrameRateDelay, [] {
        Engine::targetFrameRate = kFrameRate;
        Engine::runInBackground = false;
    });
    // From here CanChangeScene refuses until more than 0.5 s have been counted.
    m_TotalGameSceneTime = 0;
}

void CGameManager::Update() {
    AdvanceClocks(Time::Delta());
    AdvanceSaveTimers(Time::Delta());
    TakeScreenshotOnKey();
}

void CGameManager::OnSceneLoaded() {
    // Before the first load has finished, the one begun in Awake is still under way and must not
    // be started twice.
    if (m_InitLoaded) StartLoading();
}

void CGameManager::StartLoading() {
    // The request is cleared as soon as it is carried out, or every later start would delete the
    // save again.
    if (Preferences::GetInt(kResetGameKey) == 1) {
        CSaveLoad::Delete();
        Preferences::SetInt(kResetGameKey, 0);
    }
    // Stays set until EvaluateOnceShopStands clears it; meanwhile OnResume may hold an absence
    // back.
    m_AwaitsTimeAway = true;
    StartRoutine(LoadDelay());
}

// The disk is read in the first run only. After a restart m_InitLoaded is already true, so the
// data in memory lives on, including a cloud copy just adopted, and only the notice is sent again.
Routine CGameManager::LoadDelay() {
    co_await Seconds(kDiskReadDelay);
    if (!m_InitLoaded) LoadData();
    co_await Seconds(kLoadedNoticeDelay);
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    m_InitLoaded = true;
    SettleTutorialState();
}

void CGameManager::LoadData() {
    // A failed read falls through to the backup file, and if that fails too, to default data with
    // m_SaveFileNotFound set.
    if (!CSaveLoad::Load()) return LoadBackupData();
    CGameData::PropagateLoadData(CSaveLoad::m_SavedGame);
}

void CGameManager::LoadBackupData() {
    if (CSaveLoad::LoadBackup()) return CGameData::PropagateLoadData(CSaveLoad::m_SavedGame);
    GameInstance::m_SaveFileNotFound = true;
    CPlayerData::CreateDefaultData(false);
}

// With 1 stored on the device and an unfinished tutorial in the save, 1 != 0 permits a cloud load.
// Must run after the load, since it compares the loaded flag.
void CGameManager::SettleTutorialState() const {
    bool& finished = CPlayerData::m_HasFinishedTutorial;
    if (Preferences::HasKey(kFinishedTutorialKey)) {
        // This device remembers otherwise than the save does, so the cloud may hold a better copy.
        if (Preferences::GetInt(kFinishedTutorialKey) != int{finished}) CPlayerData::m_CanCloudLoad = true;
    } else if (finished) {
        // Written only for a finished tutorial, so a device that never saw one finished has no key
        // and skips the comparison.
        Preferences::SetInt(kFinishedTutorialKey, 1);
    }
    // The forced values come after the comparison, so they neither reach the stored key nor
    // trigger a cloud load here. With both settings on, the reset wins.
    if (m_ForceFinishTutorial) finished = true;
    if (m_ForceResetTutorial) finished = false;
}

bool CGameManager::CanChangeScene() { return m_TotalGameSceneTime > kSettleTime; }

void CGameManager::RestartGame() {
    GameInstance::m_CanAutoRestock = true;
    GameInstance::m_AllowMoveCamera = true;
    GameInstance::m_CanDragMainMenuSlider = true;
    GameInstance::m_UnlockShopRoomMode = false;
    GameInstance::m_DisableChangePlacedObject = false;
    // While this is set, EvaluateTimePassed returns at once, so no time away is paid into a game
    // that is about to be reloaded.
    GameInstance::m_IsGameRestarting = true;
    GameInstance::m_LastLoadingBarFillAmount = 0;
    GameInstance::m_CurrentSceneIndex = 0;
    Port<BackendSession>::Get().RestartGame();
    // Nothing is loaded yet: the event reaches CPlayer_OnChangeScene, which starts the ChangeScene
    // routine.
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
    ResetPushNotification();
}

void CGameManager::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event) {
    StartRoutine(ChangeScene(event.m_SceneName));
}

Routine CGameManager::ChangeScene(ELevelName scene) {
    // An early request waits: dropping it would leave the game restarting for ever.
    while (!CanChangeScene()) co_await NextFrame();
    // This only requests the save, which runs 0.02 s later and only if the 300 s permit is there.
    // The wait of 1 s below lets it run before the scene is replaced.
    SaveGame(false);
    co_await Seconds(kSceneLoadDelay);
    GameInstance::m_CanAutoRestock = false;
    GameInstance::m_CanAutoFillShelf = false;
    Scene::Load(EnumName(scene));
}

// Opening and closing go in pairs. A second opening before ExitCloseGameScreen would store 0 as
// the index to return to.
void CGameManager::OpenCloseGameScreen() {
    CGameManager& manager = *Instance();
    manager.m_LastScreenIndex = std::exchange(GameInstance::m_CurrentSceneIndex, 0);
    manager.m_IsOpenCloseGameScreen = true;
    // The ordinary limits apply, so nothing is written if a save was made in the last 5 s.
    manager.SaveGameData(false);
}

void CGameManager::ExitCloseGameScreen() {
    CGameManager& manager = *Instance();
    GameInstance::m_CurrentSceneIndex = manager.m_LastScreenIndex;
    manager.m_IsOpenCloseGameScreen = false;
}

// Unlike the other managers, this one stays reachable while the game closes.
void CGameManager::OnApplicationQuit() {
    // With notifications enabled the notices for the coming absence are scheduled, otherwise those
    // still pending are cancelled. StartPushNotification checks for itself that the port is bound.
    if (CPlayerData::m_EnablePushNotification) {
        StartPushNotification();
    } else if (Port<AwayNotices>::IsBound()) {
        Port<AwayNotices>::Get().CancelAllPush();
    }
    if (Port<PlayAnalytics>::IsBound()) Port<PlayAnalytics>::Get().FirstSessionPlaytimeTillQuit();
    // Lifts the 5 s limit, which could otherwise swallow the last save of the session.
    m_HasSavedGame = false;
    GameInstance::m_CurrentSceneIndex = 0;
    SaveGameData(false);
}

void CGameManager::GoToStoreLink() {
    // Every platform other than the iPhone gets the Android link, desktop included.
    const bool isIPhone = Device::Get().Platform() == PlatformKind::IPhone;
    Device::Get().OpenUrl(Settings::Get<std::string>(isIPhone ? "iPhoneStoreLink" : "androidStoreLink"));
}

bool CGameManager::IsDeveloperBuild() const {
    return m_DeveloperModeEnabled && m_SpecialGameMode == Settings::Get<std::string>("developerBuildName");
}

void CGameManager::OnGetPlayerTagsSuccess(const CBackendEvent_GetPlayerTagsSuccess& event) {
    // An answer can arrive after the login has changed; tags of another account are ignored.
    if (event.m_BackendID != Port<BackendSession>::Get().GetPlayerBackendID()) return;
    for (const std::string& tag : event.m_Result.tags) Log::Message("Player tag : {}", tag);
}

void CGameManager::TakeScreenshotOnKey() const {
    if (m_EnableScreenshotTaking && (Input::KeyWentDown(Key::Space) || Input::KeyWentDown(Key::F))) {
        SaveScreenshot(LocalTimeStamp(), m_ScreenshotScaling);
    }
}

}  // namespace mg
