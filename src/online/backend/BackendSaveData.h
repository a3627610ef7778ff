#pragma once

// Ties the login to the save files: loads the cloud copy once for each login, hands the time away on once that copy
// is settled, and sends the progress summary and the save at the save points.

#include <map>
#include <string>
#include <vector>

#include "core/events/CSingleton.h"
#include "engine/scene/Reply.h"
#include "online/backend/RetryPause.h"

namespace mg {

struct CBackendEvent_SaveLoadCloudFileSuccess;

class BackendSaveData : public CSingleton<BackendSaveData> {
public:
    static void Init();
    static void ForgetLogin();
    static void UpdateTimePassed(int timePassed);
    static void CloudLoadSuccess();
    // Loads the cloud copy again once the pause after a failed load is over.
    static void ResendCloudLoad(float delta);

    static void SaveCloudData();
    static void SaveOtherGameData();
    // Has the game saved and uploaded, then goes on, also when the upload fails or is not needed.
    static void AfterForcedCloudSave(Reply<> next);

    static void SetUserData(std::map<std::string, std::string> data);
    static void RemoveUserData(std::vector<std::string> keys);
    static void UpdateTimeStamp();
    // Loads the cloud copy again and then reloads the scene. False while one such sync is running.
    static bool StartForceLoadGame();

    static bool PlayerLoginIsValid();
    // The server has measured this absence, so a pause that ends now is not in its figure.
    static bool HasMeasuredTimeAway() { return m_LoadServerTimeComplete; }
    static bool IsNotNullString(std::string_view text) { return !text.empty(); }
    // Everything of these kinds travels inside the save file.
    static void SaveTutorialData() {}
    static void SaveImportantGameData() {}
    static void SaveCardData() {}
    static void ClearAllCloudData() {}

    static inline bool m_CloudLoadDataComplete = false;

private:
    void Awake() override { KeepFirstInstance(); }

    void LoadUserCloudData();
    void OnLoadCloudFileSuccess(const CBackendEvent_SaveLoadCloudFileSuccess& event);
    void LoadCloudDataComplete();
    void HandOnTimeAway() const;

    void ForceSyncCloud();
    static Routine FailSafeForceSync();
    Routine EvaluateLoadCloudData();
    static Routine GoMainScreenLevelDelayed();

    static inline bool m_PlayerHasLoggedIn = false;
    static inline bool m_LoadServerTimeComplete = false;
    static inline bool m_LoadServerTimeEvaluated = false;
    static inline RetryPause m_CloudLoadRetry;

    RoutineHandle m_FailSafeForceSyncCoroutine;
    bool m_ForceSyncSuccess = false;
    int m_TimePassed = 0;
};

}  // namespace mg
