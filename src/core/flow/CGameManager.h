#pragma once

// Runs the game's course: reads the save at start, keeps the session's clocks, evaluates time away, saves at the
// save points, settles the local save against the cloud copy, and restarts by reloading the scene.

#include <string>

#include "core/events/CSingleton.h"
#include "engine/base/Time.h"

namespace mg {

enum class ELevelName : int;
struct CEventPlayer_ChangeScene;
struct CBackendEvent_EvaluateTimePassed;
struct CBackendEvent_GetPlayerTagsSuccess;
struct CBackendEvent_SaveLoadCloudFileSuccess;

class CGameManager : public CSingleton<CGameManager> {
public:
    static float TotalGameSceneTime() { return m_TotalGameSceneTime; }
    static bool CanChangeScene();
    // The save points write: the backend has let the game start and the local save has been settled with the cloud.
    static bool MaySave();
    static void RestartGame();
    // The shop's timers have been given the time spent away since this scene was loaded.
    static bool HasHandedOutTimeAway() { return Instance() && !Instance()->m_AwaitsTimeAway; }

    // The save step. Refused in the first moments, before the cloud comparison has finished and, unless
    // `ignoreCloudSave` asks for the local file only, within 5 s of the last save.
    void SaveGameData(bool ignoreCloudSave);
    // Writes the local file now, for a state that must outlive the game ending before the next save point, and leaves
    // the pace of the save points as it is. False when it was refused or failed.
    static bool SaveLocalFileNow();
    // The save on a scene change: at most one in 300 s, unless forced.
    void SaveGame(bool forceSave);
    static void LoadGameFromCloud();
    static void SaveGameToCloud();

    void EvaluateTimePassed(int timePassed);
    // Keeps the time just spent outside the game from counting as time away.
    void ResetLastPauseTime() { m_LastPauseDateTime = Time::UtcNow(); }
    static void StartPushNotification();
    static void ResetPushNotification();

    // The quit prompt opens, and closes.
    static void OpenCloseGameScreen();
    static void ExitCloseGameScreen();
    static void GoToStoreLink();
    static bool HasNotchPhone() { return false; }
    static double DateTimeToUnixTimestamp(DateTime time) { return SecondsBetween({}, time); }
    // Developer mode, with the special game mode set to the developer build's name.
    bool IsDeveloperBuild() const;

    // Read from the settings.
    bool m_DebugForceOfflineMode = false;
    bool m_DeveloperModeEnabled = false;
    std::string m_SpecialGameMode;
    bool m_ForceFinishTutorial = false;
    bool m_ForceResetTutorial = false;
    // Skips downloads and uploads; also set for the one login that follows an overwrite of the cloud copy.
    bool m_ForceNoCloudSaveLoad = false;
    bool m_EnableScreenshotTaking = false;
    int m_ScreenshotScaling = 2;
    bool m_ForceLevelHardLimit = true;
    int m_LevelHardLimit = 20;
    bool m_IsShowingBlackGhost = true;
    float m_MoneyCostMultiplierTotal = 1;
    float m_MoneyCostMultiplierEachLevel = 0;

    bool m_IsOpenCloseGameScreen = false;
    // The permit of the save on a scene change.
    bool m_CanSaveGame = false;

    // The first load from disk is done.
    static inline bool m_InitLoaded = false;
    // The backend's order to adopt the cloud copy whatever its version.
    static inline bool m_ForceOverwriteLocalSave = false;
    // A save was made in the last 5 s.
    static inline bool m_HasSavedGame = false;
    static inline bool m_IsMobile = false;

    // Seconds since the first frame; a restart does not reset it.
    static inline float m_TotalGameSceneTime = 0;
    // Seconds of play and of time away, over all runs.
    static inline double m_TotalTimePassed = 0;
    // The time away being evaluated, and the one before.
    static inline double m_TimePassed = 0;
    static inline double m_LastTimePassed = 0;
    static inline float m_TutorialManagerTimer = 0;
    static inline float m_TutorialSubGrpTimer = 0;
    // Seconds since the last forced save or finished upload.
    static inline float m_ForceSyncCloudResetTimer = 0;
    // By the server's clock.
    static inline DateTime m_LoginTime{};
    // The account whose time away has been paid in this run of the game, and the pauses since that were left to the
    // backend's next figure.
    static inline std::string m_TimeAwayPaidFor;
    static inline double m_PausesLeftToBackend = 0;
    static inline double m_TimeTillNextDay = 0;
    static inline double m_TimeTillNextMonth = 0;

private:
    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnSceneLoaded() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Init();
    void StartLoading();
    Routine LoadDelay();
    static void LoadData();
    static void LoadBackupData();
    void SettleTutorialState() const;

    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);
    Routine ChangeScene(ELevelName scene);
    void OnGetPlayerTagsSuccess(const CBackendEvent_GetPlayerTagsSuccess& event);
    void TakeScreenshotOnKey() const;

    void OnResume();
    void CPlayer_OnEvaluateTimePassed(const CBackendEvent_EvaluateTimePassed& event);
    Routine EvaluateOnceShopStands(int timePassed);
    Routine EvaluatePauseOnceShopStands(int timePassed);
    void AddTimeAwayToTotal();
    void AdvanceClocks(float delta);

    void AdvanceSaveTimers(float delta);
    void OnSaveLoadCloudFileSuccess(const CBackendEvent_SaveLoadCloudFileSuccess& event);
    static void SettleWithoutCloudCopy();
    void SettleWithCloudCopy();
    void AdoptCloudCopy(bool writeBack);

    static constexpr std::string_view kTotalTimePassedKey = "TotalTimePassed";

    DateTime m_LastPauseDateTime{};
    // From the start of a scene until the backend has told the time away.
    bool m_AwaitsTimeAway = false;
    int m_LastScreenIndex = 0;
    float m_MinuteTimer = 0;
    float m_CloudSaveDirtyTimer = 0;
    float m_CanSaveGameTimer = 0;
    float m_HasSavedGameTimer = 0;
};

}  // namespace mg
