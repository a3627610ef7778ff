/*
 * Schedules and cancels the device's local notifications. Registration, which asks for permission,
 * is tried when the backend data has loaded and when the tutorial finishes, and again by calls
 * that find it missing. Daily, long absence and season notices share one guarded path and fixed
 * ids. Upgrade notices have an id for each upgraded thing, kept in a static list so that they can
 * be replaced or cancelled together.
 */
#include "online/notifications/PushNotificationManager.h"

#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/TutorialEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "engine/device/Device.h"

namespace mg {
namespace {

// A notice comes a while after its event, so that a player who is already on the way is not called.
constexpr float kUpgradeNoticeDelay = 900;
constexpr int kNoticeDelay = 60;

// Scheduling and cancelling share these ids; a notice can only be withdrawn under the id it was
// scheduled with.
constexpr const char* kNextDayId = "notif_nextday";
constexpr const char* kLongTimeOfflineId = "notif_longtimeOffline";
constexpr const char* kNextSeasonId = "notif_nextSeason";

// The second flag is also cleared when the player denies permission, which stops later notices.
bool IsWanted() { return CPlayerData::m_HasFinishedTutorial && CPlayerData::m_EnablePushNotification; }

std::string UpgradeId(const std::string& enumName, int arrayIndex) {
    return fmt::format("notif_{}{}", enumName, arrayIndex);
}

void Schedule(Notification notification) {
    // The order matters, since CheckRegisteredPush may ask for permission and must not do so for a
    // player who wants no notices. A call that finds registration missing starts it and leaves its
    // own notice unscheduled.
    if (IsWanted() && PushNotificationManager::CheckRegisteredPush()) {
        Device::Get().ScheduleNotification(std::move(notification), {});
    }
}

void ScheduleOpeningTime(const char* id, std::int64_t seconds) {
    Schedule({id, "Marrowgate Opening Time!", "Customers are waiting for your shop to open.", seconds});
}

void Cancel(const char* id) {
    // The player's setting is not asked here, so notices scheduled before it was switched off can
    // still be withdrawn.
    if (CPlayerData::m_HasFinishedTutorial) Device::Get().CancelNotification(id);
}

}  // namespace

// One handler serves both events, as the record's contents do not matter. Its only uses are in
// this source file, so the template can be defined here.
template <class Record>
void PushNotificationManager::Init(const Record&) {
    if (IsWanted()) RegisterNotification();
}

void PushNotificationManager::OnEnable() {
    CEventManager::AddListener(this, &PushNotificationManager::Init<CBackendEvent_FinishBackendDataLoading>);
    CEventManager::AddListener(this, &PushNotificationManager::Init<CEventPlayer_TutorialFinished>);
}

void PushNotificationManager::OnDisable() { CEventManager::RemoveListeners(this); }

// The player is here, so whatever was to call them back has had its day.
void PushNotificationManager::Start() {
    Device::Get().GetScheduledNotifications([](const DeviceResult<std::vector<Notification>>& scheduled) {
        if (!scheduled.error) CGameManager::ResetPushNotification();
    });
    Device::Get().GetDeliveredNotifications({});
    Device::Get().RemoveAllDeliveredNotifications();
}

void PushNotificationManager::RegisterNotification() {
    // The tutorial is tested first, so that a call made too early does not use up the single
    // request. The flag is set before the player answers, which keeps a second call from asking
    // again meanwhile.
    if (!CPlayerData::m_HasFinishedTutorial || std::exchange(m_RegisteredPush, true)) return;
    Device::Get().RequestNotificationPermission({}, [](NotificationPermission permission) {
        if (permission == NotificationPermission::Denied) CPlayerData::m_EnablePushNotification = false;
    });
    Device::Get().GetNotificationSettings(
        [](NotificationPermission permission) { Log::Message("Notifications: {}", EnumName(permission)); });
}

bool PushNotificationManager::CheckRegisteredPush() {
    if (m_RegisteredPush) return true;
    RegisterNotification();
    // False even if the line above has just registered: the caller learns that it was not ready
    // beforehand.
    return false;
}

void PushNotificationManager::PushNotiUpgradeTime(float upgradeTimeLeft, const std::string& enumName,
                                                  const std::string& name, int arrayIndex, int level) {
    if (!IsWanted() || upgradeTimeLeft <= 0) return;
    const std::string id = UpgradeId(enumName, arrayIndex);
    // An id still in the list means an earlier notice for the same thing, which is cancelled
    // before the new one is scheduled.
    if (std::erase(m_UpgradePushNameList, id) > 0) CancelUpgradeTimePushString(id);

    // Level 0 stands for an unlock. Otherwise the text names the level being reached: leaving
    // level 1 reads "is upgraded to level 2!".
    const std::string title = name + (level > 0 ? " upgrade completed!" : " finished unlocking!");
    const std::string body =
        name + (level > 0 ? fmt::format(" is upgraded to level {}!", level + 1) : " is unlocked and ready!");
    // With 600 seconds left, the notice is set for 600 + 900 = 1500 seconds from now.
    Device::Get().ScheduleNotification({id, title, body, ToInt(upgradeTimeLeft + kUpgradeNoticeDelay)},
                                       [id](const DeviceError& error) {
                                           // The id is listed only once the device reports no
                                           // error. The lambda holds its own copy, since it may
                                           // run after this method has returned.
                                           if (!error) m_UpgradePushNameList.push_back(id);
                                       });
}

void PushNotificationManager::CancelUpgradeTimePush(const std::string& enumName, int arrayIndex) {
    CancelUpgradeTimePushString(UpgradeId(enumName, arrayIndex));
}

void PushNotificationManager::CancelUpgradeTimePushString(const std::string& notificationName) {
    if (!CPlayerData::m_HasFinishedTutorial || !CheckRegisteredPush()) return;
    Device::Get().CancelNotification(notificationName);
    std::erase(m_UpgradePushNameList, notificationName);
}

void PushNotificationManager::CancelAllUpgradeTimePush() {
    // Works on a copy, because each cancel erases from the list and would invalidate the loop's
    // iterators and the id passed by reference.
    const std::vector<std::string> lastFirst(m_UpgradePushNameList.rbegin(), m_UpgradePushNameList.rend());
    for (const std::string& id : lastFirst) CancelUpgradeTimePushString(id);
}

void PushNotificationManager::PushNotiNextDay(std::int64_t timeTillNextDay) {
    Schedule(
        {kNextDayId, "Shop reached max offline time!", "Tap to claim your reward.", timeTillNextDay + kNoticeDelay});
}

void PushNotificationManager::PushLongTimeOffline(std::int64_t waitTime) {
    ScheduleOpeningTime(kLongTimeOfflineId, waitTime);
}

void PushNotificationManager::PushNotiNextSeason(std::int64_t seconds) {
    ScheduleOpeningTime(kNextSeasonId, seconds + kNoticeDelay);
}

void PushNotificationManager::CancelNextDayPush() { Cancel(kNextDayId); }
void PushNotificationManager::CancelLongTimeOfflinePush() { Cancel(kLongTimeOfflineId); }
void PushNotificationManager::CancelNextSeasonPush() { Cancel(kNextSeasonId); }
void PushNotificationManager::CancelChampionshipResetPush() { Cancel("notif_champReset"); }
void PushNotificationManager::CancelCratePush() { Cancel("notif_crate"); }

void PushNotificationManager::CancelAllPush() {
    // Clearing the flag makes the next CheckRegisteredPush register afresh.
    if (CPlayerData::m_HasFinishedTutorial && std::exchange(m_RegisteredPush, false)) {
        Device::Get().CancelAllNotifications();
    }
}

}  // namespace mg
