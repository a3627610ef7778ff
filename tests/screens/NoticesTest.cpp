/*
 * Checks the notices that follow a new counter level, finished upgrades, arrived items and an
 * early supporter's reward. Each test brings the shop to a chosen state, then drives it by script
 * and looks at which nodes show and what was granted. The shop is rebuilt after the state is set,
 * and the reward test changes the backend's answers while the game runs.
 */
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "online/backend/BackendLogin.h"
#include "server/Server.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

class NoticesTest : public PlayTest {
protected:
    // Entries of the room list from openRooms on are closed, so 1 leaves only entry 0 as it was
    // filled. The rebuild comes last, because the shop has to be made from the finished state.
    void StartWithCounterAt(ShopSize size, int level, int openRooms) {
        Start(kSkipTutorial);
        FillPlayerState(size);
        // The upgrade takes a number of levels, not a target: from level 1 to 2 the change is 1.
        const int change = level - InventoryBase::GetMainCounterLevel();
        InventoryBase::UpgradeShelfLevel(change, 0, EPlacedObjectIndex::MainCounter);
        std::fill(CPlayerData::m_IsRoomUnlocked.begin() + openRooms, CPlayerData::m_IsRoomUnlocked.end(), false);
        RebuildShop(*m_Driver);
    }
    server::Server& Backend() { return *m_Driver->GetGame().EmbeddedBackend(); }
};

TEST_F(NoticesTest, ANewLevelLetsThePlayerOpenARoomForFame) {
    StartWithCounterAt(ShopSize::Small, 2, 1);
    const int fame = CPlayerData::m_FamePoint;
    // The player leaves for 61 seconds in the middle of choosing a room and claims the report on
    // return; the choice must still be open, with the build button hidden.
    Play("until ExpandShop 5\ntap ExpandShop\naway 61\ntap ClaimButton\nwait 2");
    EXPECT_FALSE(ShowsNode("BuildButton")) << "time away does not end the choice";
    Play("tap Room_1\nuntil CloseReward 2\ntap CloseReward");
    EXPECT_EQ(UnlockableRoomManager::GetUnlockedRoomCount(), 2);
    EXPECT_EQ(CPlayerData::m_FamePoint, fame + 500);
    EXPECT_FALSE(GameInstance::m_UnlockShopRoomMode);
    Play("wait 1\ntap BuildButton\nuntil BuildObjectSliderScreen/Close 1");
}

TEST_F(NoticesTest, BeyondTheLastRoomALevelIsOnlyCounted) {
    // Starts with 16 rooms open at level 17. No room is tapped, yet the count must reach 17, with
    // no fame paid and the menu free to slide again.
    StartWithCounterAt(ShopSize::Full, 17, 16);
    const int fame = CPlayerData::m_FamePoint;
    Play("until ExpandShop 5\ntap ExpandShop\nwait 1");
    EXPECT_EQ(UnlockableRoomManager::GetUnlockedRoomCount(), 17);
    EXPECT_EQ(CPlayerData::m_FamePoint, fame);
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
}

TEST_F(NoticesTest, NoticesWaitForThePlainShopAndMergeByKind) {
    StartWithCounterAt(ShopSize::Small, 1, 1);
    Play("tap BuildButton");
    // The item is queued before the two level-ups, while the build screen is open, so nothing may
    // show yet. Once it closes, both level-ups come first as one notice and a single OK ends them;
    // the item follows in its own.
    CEventManager::QueueEvent(CEventPlayer_ShowStockItemGained(EItemType::BasicCardPack, 500));
    CEventManager::QueueEvent(CEventPlayer_OnShelfLevelUp(1, 3));
    CEventManager::QueueEvent(CEventPlayer_OnShelfLevelUp(2, 4));
    Play("wait 1");
    EXPECT_FALSE(ShowsNode("UpgradeCompleteScreen/OK"));
    Play("tap BuildObjectSliderScreen/Close\nuntil \"Upgrade Complete\" 1\ntap UpgradeCompleteScreen/OK");
    Play("until \"Item Arrived\" 1\ntap UpgradeCompleteScreen/OK\nwait 1");
    EXPECT_FALSE(ShowsNode("UpgradeCompleteScreen/OK"));
}

// Goes through three stages: a player with no known age or first login gets no offer, a known
// early one can put off a claim that failed, and the offer returns after the next time away.
TEST_F(NoticesTest, OnlyAKnownEarlyPlayerIsRewardedAndAFailedClaimCanBePutOff) {
    const auto comeBack = [this] { Play("away 61\nwait 1\ntap ClaimButton\nwait 0.5"); };
    StartWithCounterAt(ShopSize::Small, 1, 1);
    GameInstance::m_PlayerAge = -1;
    GameInstance::m_FirstLoginDateTime = {};
    comeBack();
    EXPECT_FALSE(ShowsNode("EarlySupportRewardScreen/Claim"));

    Backend().Operate({"first-login", BackendLogin::m_PlayerBackendID, "2023-11-13T23:59:00Z"});
    RebuildShop(*m_Driver);
    // Fails only the claim, so the other calls to the backend still work.
    Backend().SetRequestHook([](std::string_view call) {
        return call == "ClaimEarlySupporterReward" ? server::Fault::Error : server::Fault::None;
    });
    Play("tap EarlySupportRewardScreen/Claim\ntap EarlySupportRewardScreen/Later");
    Backend().SetRequestHook({});
    // Read after the failed claim, so the 500 gems below come from the second claim alone. The
    // reward also leaves the player placing an object.
    const int gems = CPlayerData::m_GemAmount;
    comeBack();
    Play("tap EarlySupportRewardScreen/Claim");
    EXPECT_EQ(CPlayerData::m_GemAmount, gems + 500);
    EXPECT_TRUE(PlaceObjectManager::IsInCreateMode());
}

}  // namespace
}  // namespace mg
