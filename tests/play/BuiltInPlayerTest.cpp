/*
 * Lets the built-in player run the game through the harness, once from a first launch and once
 * from screens it did not open itself. The first test judges the diary and the state of the shop
 * afterwards, the second whether play can go on from wherever the script stopped.
 */
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/player/Player.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

using BuiltInPlayerTest = PlayTest;

TEST_F(BuiltInPlayerTest, PlaysFromTheFirstLaunchToLevelThree) {
    Boot();
    const drive::Diary diary = drive::PlayToLevel(*m_Driver, 3);

    // One entry for each level, so index 2 is level three, reached before the first day ends.
    ASSERT_EQ(diary.size(), 3u);
    EXPECT_LT(diary[1].minutesPlayed, 20);
    EXPECT_LT(diary[2].day, 1);
    EXPECT_EQ(InventoryBase::GetMainCounterLevel(), 3);
    EXPECT_EQ(UnlockableRoomManager::GetUnlockedRoomCount(), 3);
    EXPECT_GT(CPlayerData::m_PackOpenCount, 1) << "the tutorial opens only one";
    EXPECT_THAT(CPlayerData::m_QuestLevelList, testing::Contains(testing::Gt(0)));
    EXPECT_TRUE(ShowsNode("BuildButton"));
}

TEST_F(BuiltInPlayerTest, FindsItsWayBackToTheFloor) {
    Start(kSkipTutorial);
    PrepareShop(*m_Driver, ShopSize::Small);
    Play("wait 1.5");
    // Each script leaves the game in a different place.
    for (const char* script :
         {"tap Vehicle_0\nwait 0.4\ntap VehicleUpgradeButton", "tap BuildButton\nwait 0.4\ntap Tab2\ntap Row_TrashCan",
          "tap CardsTab\nwait 1\ntap PackListButton", "back"}) {
        SCOPED_TRACE(script);
        Play(script);
        Play("play level 1");
        EXPECT_TRUE(drive::FindPressable("BuildButton"));
    }
}

}  // namespace
}  // namespace mg
