#pragma once

// The local notifications that bring the player back: a finished upgrade, a shop that has stopped earning, and a last
// call a day later. Nothing is asked, scheduled or cancelled before the tutorial is finished.

#include <string>
#include <vector>

#include "core/events/CSingleton.h"

namespace mg {

class PushNotificationManager : public CSingleton<PushNotificationManager> {
public:
    // Asks for permission, once in a run. A refusal switches the player's setting off.
    static void RegisterNotification();
    // Registers if need be, and says whether that had been done before.
    static bool CheckRegisteredPush();

    // `enumName` and `arrayIndex` tell the upgraded thing from all others; `level` is the one it is leaving.
    static void PushNotiUpgradeTime(float upgradeTimeLeft, const std::string& enumName, const std::string& name,
                                    int arrayIndex, int level);
    static void CancelUpgradeTimePush(const std::string& enumName, int arrayIndex);
    static void CancelUpgradeTimePushString(const std::string& notificationName);
    static void CancelAllUpgradeTimePush();

    static void PushNotiNextDay(std::int64_t timeTillNextDay);
    static void PushLongTimeOffline(std::int64_t waitTime);
    static void PushNotiNextSeason(std::int64_t seconds);
    static void PushNotiChampionshipReset() {}
    static void PushNotiCrate() {}
    static void CancelNextDayPush();
    static void CancelLongTimeOfflinePush();
    static void CancelNextSeasonPush();
    static void CancelChampionshipResetPush();
    static void CancelCratePush();
    static void CancelAllPush();

private:
    void Awake() override { KeepFirstInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    template <class Record>
    void Init(const Record&);

    static inline bool m_RegisteredPush = false;
    static inline std::vector<std::string> m_UpgradePushNameList;
};

}  // namespace mg
