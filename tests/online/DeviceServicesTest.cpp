/*
 * Checks the notices, ad rewards and achievements of a game run by the test harness. Each test
 * starts the game, calls a service manager and lets some play time pass, because the results
 * arrive while the game runs. They are then read from the device, from an event listener or from
 * the static player data.
 */
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "engine/device/Device.h"
#include "harness/PlayTest.h"
#include "online/ads/AdManager.h"
#include "online/notifications/PushNotificationManager.h"
#include "online/services/AchievementManager.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DeviceServicesTest : public PlayTest {
protected:
    // The callback fills a local list by reference, so it has to run during the wait, before the
    // list is returned.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> notices;
        Device::Get().GetScheduledNotifications([&](const auto& result) {
            for (const Notification& notice : result.value) {
                notices.push_back(fmt::format("{} {} {}", notice.id, notice.afterSeconds, notice.body));
            }
        });
        Play("wait 0.1");
        return notices;
    }
};

TEST_F(DeviceServicesTest, NoticesAreScheduledOnLeavingAndCancelledOnReturn) {
    Start(kSkipTutorial);
    PushNotificationManager::PushNotiUpgradeTime(50, "Shelf", "Rack", 3, 0);
    Play("wait 0.1");
    PushNotificationManager::PushNotiUpgradeTime(1200, "Shelf", "Rack", 3, 2);
    Play("away 5");
    // The list holds exactly these three, in any order. The call with 50 seconds leaves no notice
    // of its own.
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("notif_Shelf3 2100 Rack is upgraded to level 3!",
                                                  testing::StartsWith("notif_nextday"),
                                                  testing::StartsWith("notif_longtimeOffline")));
    Play("away 100");
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(DeviceServicesTest, ARefusedPermissionSwitchesNotificationsOff) {
    Start({{"m_ForceFinishTutorial", true}, {"deviceAllowsNotifications", false}});
    EXPECT_FALSE(CPlayerData::m_EnablePushNotification);
}

TEST_F(DeviceServicesTest, AtMostOneAdRewardASecond) {
    struct Listener : Component {
        void OnReward(const CEventPlayer_FinishedOstrelWatchAd& event) { indexes.push_back(event.m_AdIndex); }
        std::vector<int> indexes;
    };
    Start(kSkipTutorial);
    auto& listener = Scene::Root().Spawn<Listener>("Listener");
    CEventManager::AddListener(&listener, &Listener::OnReward);
    // The ads are shown at about 0, 0.6 and 1.2 seconds. The second comes too soon after the
    // first. The third is only 0.6 seconds after the refused one but 1.2 after the last reward, so
    // a refusal does not start the second anew.
    for (const int index : {AdIndex::kDoubleFame, AdIndex::kDailyBonus, AdIndex::kMultiPack}) {
        AdManager::ShowAd(index);
        Play("wait 0.6");
    }
    EXPECT_THAT(listener.indexes, ElementsAre(AdIndex::kDoubleFame, AdIndex::kMultiPack));
}

TEST_F(DeviceServicesTest, AnAchievementIsMarkedOnceTheServiceConfirmsIt) {
    Start(kSkipTutorial);
    Device::Get().DefineAchievements({{"GhostPack3", "Title", "Text"}});
    AchievementManager::UpdateAchievement(EAchievementID::GhostPack3, 100, true);
    Play("wait 0.1");
    EXPECT_TRUE(CPlayerData::m_AchievementFinishedList.at(112));
}

}  // namespace
}  // namespace mg
