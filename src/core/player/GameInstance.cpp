/*
 * Starts the session object and turns change points into forced saves. The points and the seconds
 * since the last reset are static, so all callers add to one tally.
 */
#include "core/player/GameInstance.h"

#include "core/flow/CGameManager.h"
#include "core/ports/CloudSave.h"
#include "engine/text/Localization.h"

namespace mg {
namespace {

constexpr float kUpgradeSecondsPerPoint = 1800;
constexpr int kPointsThatForceASave = 3;
constexpr float kSecondsBetweenForcedSaves = 6;

}  // namespace

void GameInstance::Awake() {
    UpdateTimeTranslation();
    // Also when the language changes without the settings screen, as the switch to Arabic does.
    Localization::Observe(&UpdateTimeTranslation);
    KeepFirstInstance();
}

void GameInstance::SetIsSaveDataDirtySyncToCloud(bool isDirty, int priorityPoint, float upgradeTime) {
    int& points = m_SaveDataDirtySyncToCloudCount;
    float& secondsSinceSync = CGameManager::m_ForceSyncCloudResetTimer;

    m_IsSaveDataDirtySyncToCloud = isDirty;
    if (isDirty) {
        // One point plus an hour of upgrade time gives 1 + floor(3600 / 1800) = 3, enough on its
        // own.
        points += priorityPoint + FloorToInt(upgradeTime / kUpgradeSecondsPerPoint);
        // Points held back by the wait are kept, and the next dirty call tests them again.
        if (points < kPointsThatForceASave || secondsSinceSync <= kSecondsBetweenForcedSaves) return;
    }
    points = 0;
    secondsSinceSync = 0;
    if (!isDirty) return;

    // Released first, or a transfer that seems to be running could block this upload.
    if (Port<CloudSave>::IsBound()) Port<CloudSave>::Get().ReleaseCloudFileLock();
    CGameManager::Instance()->SaveGameData(false);
    CGameManager::SaveGameToCloud();
}

}  // namespace mg
