/*
 * Connects the core's ports to the online classes and spawns the online managers under a given
 * node. A single object implements four port interfaces and passes each call to a static member of
 * BackendLogin, BackendSaveData, PushNotificationManager or OstrelAnalytic. It keeps no data of
 * its own, so whatever state there is lives in those classes. The ports are bound first and the
 * managers spawned after.
 */
#include "online/OnlineManagers.h"

#include "core/ports/AwayNotices.h"
#include "core/ports/BackendSession.h"
#include "core/ports/CloudSave.h"
#include "core/ports/PlayAnalytics.h"
#include "online/ads/AdManager.h"
#include "online/backend/BackendFriendGroup.h"
#include "online/backend/BackendGuild.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/backend/CallJournal.h"
#include "online/notifications/PushNotificationManager.h"
#include "online/services/AchievementManager.h"
#include "online/services/GameServiceManager.h"
#include "online/services/OstrelAnalytic.h"
#include "online/services/UnconnectedServices.h"

namespace mg {
namespace {

// The online classes have static faces, so this one stands in for them.
class CoreRoles final : public BackendSession, public CloudSave, public AwayNotices, public PlayAnalytics {
    // The overrides are private, as callers reach them through the port interfaces and not through
    // this class. The id is returned by value, so a caller keeps the one that was current when it
    // asked.
    std::string GetPlayerBackendID() const override { return BackendLogin::m_PlayerBackendID; }
    void SetGameStartTimestamp() override { BackendLogin::SetGameStartTimestamp(); }
    bool HasMeasuredTimeAway() const override { return BackendSaveData::HasMeasuredTimeAway(); }
    void RestartGame() override { BackendLogin::RestartGame(); }

    // The cloud port is split between two classes: files and their lock go to BackendLogin, while
    // saving and the note of a successful load go to BackendSaveData.
    void LoadAllCloudFiles() override { BackendLogin::LoadAllCloudFiles(); }
    void UploadFile(const std::string& fileName) override { BackendLogin::UploadFile(fileName); }
    void ReleaseCloudFileLock() override { BackendLogin::ReleaseCloudFileLock(); }
    void CloudLoadSuccess() override { BackendSaveData::CloudLoadSuccess(); }
    void SaveOtherGameData() override { BackendSaveData::SaveOtherGameData(); }
    void SaveCloudData() override { BackendSaveData::SaveCloudData(); }

    // The delay is handed on in seconds, unchanged, so any conversion belongs to the notification
    // manager and not here.
    void PushNotiNextDay(std::int64_t seconds) override { PushNotificationManager::PushNotiNextDay(seconds); }
    void PushLongTimeOffline(std::int64_t seconds) override { PushNotificationManager::PushLongTimeOffline(seconds); }
    void CancelNextDayPush() override { PushNotificationManager::CancelNextDayPush(); }
    void CancelNextSeasonPush() override { PushNotificationManager::CancelNextSeasonPush(); }
    void CancelLongTimeOfflinePush() override { PushNotificationManager::CancelLongTimeOfflinePush(); }
    void CancelAllUpgradeTimePush() override { PushNotificationManager::CancelAllUpgradeTimePush(); }
    void CancelAllPush() override { PushNotificationManager::CancelAllPush(); }

    // Gold is passed as a BigNumberValue, while gems and fame are plain ints.
    void AddGold(BigNumberValue amount) override { OstrelAnalytic::AddGold(amount); }
    void AddGem(int amount) override { OstrelAnalytic::AddGem(amount); }
    void AddFame(int amount) override { OstrelAnalytic::AddFame(amount); }
    void DebugLog(const std::string& line) override { OstrelAnalytic::DebugLog(line); }
    void FirstSessionPlaytimeTillQuit() override { OstrelAnalytic::FirstSessionPlaytimeTillQuit(); }
};

}  // namespace

void AddOnlineManagers(Node& root) {
    // Being static, the object outlives this call, so a port may go on referring to it. It is
    // built on the first call only; a second call would bind the same object again but spawn
    // another set of managers.
    static CoreRoles roles;
    // Each Bind sees the same object through a different base class. A new port needs its
    // interface among the bases of CoreRoles and a Bind here, before the spawns, so that code
    // running during a spawn already finds it bound.
    Port<BackendSession>::Bind(roles);
    Port<CloudSave>::Bind(roles);
    Port<AwayNotices>::Bind(roles);
    Port<PlayAnalytics>::Bind(roles);

    // Each manager is spawned under a name equal to its type's, so rename both together.
    root.Spawn<BackendLogin>("BackendLogin");
    root.Spawn<BackendSaveData>("BackendSaveData");
    root.Spawn<CallJournal>("CallJournal");
    root.Spawn<BackendFriendGroup>("BackendFriendGroup");
    root.Spawn<GameServiceManager>("GameServiceManager");
    root.Spawn<BackendGuild>("BackendGuild");
    root.Spawn<AchievementManager>("AchievementManager");
    root.Spawn<PushNotificationManager>("PushNotificationManager");
    root.Spawn<AdManager>("AdManager");
    root.Spawn<OstrelAnalytic>("OstrelAnalytic");
    root.Spawn<FirebaseAnalytic>("FirebaseAnalytic");
    root.Spawn<DeepLinkManager>("DeepLinkManager");
    root.Spawn<FacebookManager>("FacebookManager");
    root.Spawn<UmpManager>("UmpManager");
}

}  // namespace mg
