/*
 * Plays absences from a shop and checks that the report agrees with what happened to coins, stock
 * and vehicles. Tests either call Away, which runs the absence through the play script, or hand
 * the seconds straight to EvaluateOfflineTimePassed. Report() reads from the one
 * OfflineReportScreen, so it shows the latest absence and replaces the figures of the one before.
 */
#include "core/content/InventoryBase.h"
#include "core/flow/CGameManager.h"
#include "core/player/GameInstance.h"
#include "engine/text/Localization.h"
#include "shop/customers/TradingTest.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/offline/OfflineReportScreen.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

class TimeAwayReportTest : public TradingTest {
protected:
    static OfflineReportScreen& Screen() { return *Scene::FindFirst<OfflineReportScreen>(); }
    static const OfflineReport& Report() { return Screen().GetReport(); }
    static RestockerObject& Bike() { return *RestockerObjectManager::GetRestocker(0); }
    static int BikeLoad() { return InventoryBase::GetRestockQueue(0).itemList.at(0).count; }

    // Waits for the claim button, so it fits only absences that open a report. A test that expects
    // none has to take another way.
    void Away(int seconds) { Play(fmt::format("away {}\nuntil ClaimButton\nwait 0.3", seconds)); }
};

TEST_F(TimeAwayReportTest, ItsFiguresMatchTheChangeInState) {
    Open(ShopSize::Small, [] {
        CPlayerData::m_CoinValue = BigNumberValue::FromFloat(400'000);
        CPlayerData::m_AutoRefillEnabled = true;
        CPlayerData::m_AutoRestockEnabledList[0] = true;
    });
    // No live customer may add a sale of its own.
    GameInstance::m_CanSpawnCustomer = false;
    const double coins = Coins();
    const auto held = UnitsHeld();
    Away(3600);

    const auto sold = Sum(Report().sales.sold), delivered = Sum(Report().restocked);
    EXPECT_GT(sold, 0);
    // The trip count is made whole before it is multiplied, so a trip still under way adds no part
    // of a load.
    EXPECT_EQ(delivered, ToInt(3600 / Bike().GetRestockingTime()) * BikeLoad());
    EXPECT_EQ(UnitsSold(), sold);
    // Stock moves by deliveries less sales: 300 units in and 120 out would leave 180 more.
    EXPECT_EQ(UnitsHeld() - held, delivered - sold);
    EXPECT_NEAR(Coins() - coins, Plain(Report().totalEarning) - Plain(Report().totalRestockCost), 1);
    // 3600 / 14.25 is about 252.6, so 228 to 277 customers pass.
    EXPECT_NEAR(Report().customerCount, 3600 / 14.25, 25);
    for (const std::string& text : {"$" + GameInstance::GetBigNumberValueStringLongNumber(Report().totalEarning),
                                    GroupDigits(sold), GroupDigits(delivered), "You were away for 1h"_t.Key()}) {
        EXPECT_TRUE(Shows(text)) << text;
    }

    Play("tap OfflineReportScreen/Tab1");
    EXPECT_TRUE(Shows("Sales Report") && Shows("X " + GroupDigits(sold)));
    Play("tap OfflineReportScreen/Tab2");
    EXPECT_TRUE(Shows("Delivery Report") && Shows("+ " + GroupDigits(delivered)));
    // Automatic restocking is held back while the report is open; claiming releases it together
    // with shelf filling.
    EXPECT_FALSE(GameInstance::m_CanAutoRestock);
    Play("tap OfflineReportScreen/ClaimButton");
    EXPECT_FALSE(Screen().m_IsScreenOpen);
    EXPECT_TRUE(GameInstance::m_CanAutoRestock && GameInstance::m_CanAutoFillShelf);
}

TEST_F(TimeAwayReportTest, ADeliveryThatWaitsGoesOnWaiting) {
    Open(ShopSize::Small);
    Bike().StartRestock();
    Away(3600);
    // The trip was started by hand and ends during the absence, so its load counts as ready for
    // collection rather than as restocked.
    EXPECT_EQ(Sum(Report().readyForCollection), BikeLoad());
    Play("back");
    ASSERT_FALSE(Screen().m_IsScreenOpen);

    // One more second must neither unload the waiting delivery nor report it as restocked.
    Screen().EvaluateOfflineTimePassed(1);
    EXPECT_TRUE(Bike().FinishRestocking());
    EXPECT_TRUE(InventoryBase::GetRestockQueue(0).finishRestocking);
    EXPECT_EQ(Sum(Report().restocked), 0);
}

TEST_F(TimeAwayReportTest, OrdersArePaidFromTheBalanceAtTheStart) {
    Open(ShopSize::Small);
    CPlayerData::m_CoinValue = InventoryBase::GetTotalRestockCost(0);
    // Coins for two and a half loads pay for two trips. Sales made during the ten hours must not
    // fund a third, and the bike must not be left on one.
    CPlayerData::m_CoinValue.MultiplyValue(2.5f);
    CPlayerData::m_AutoRestockEnabledList[0] = true;
    Screen().EvaluateOfflineTimePassed(36'000);
    EXPECT_EQ(Sum(Report().restocked), 2 * BikeLoad());
    EXPECT_FALSE(Bike().IsRestocking());
}

TEST_F(TimeAwayReportTest, AVehicleFasterThanTheFirstUnloadsNothingUnreported) {
    Open(ShopSize::Small, [] {
        CPlayerData::m_CoinValue = BigNumberValue::FromFloat(1e9f);
        CPlayerData::m_RestockerList[1].level = kTopLevel;
    });
    // The test proves something only if the second vehicle really is the quicker one, which the
    // top level has to bring about.
    ASSERT_LT(RestockerObjectManager::GetRestocker(1)->GetRestockingTime(), Bike().GetRestockingTime());
    CPlayerData::m_AutoRestockEnabledList[0] = CPlayerData::m_AutoRestockEnabledList[1] = true;
    const auto held = UnitsHeld();
    Screen().EvaluateOfflineTimePassed(36'000);
    EXPECT_EQ(UnitsHeld() - held, Sum(Report().restocked) - Sum(Report().sales.sold));
}

TEST_F(TimeAwayReportTest, ItLetsGoOfWhateverWasSelected) {
    Open(ShopSize::Small);
    Play("wait 1.5\ntap Object_3");
    ASSERT_TRUE(PlaceObjectManager::IsInEditMode());
    Away(120);
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());

    Play("tap ClaimButton");
    RestockerObjectManager::ForceSelectRestocker(0);
    Away(120);
    EXPECT_EQ(RestockerObjectManager::GetCurrentSelectedRestockerObject(), nullptr);
}

TEST_F(TimeAwayReportTest, AnAbsenceWhileTheShopIsBeingSetUpCountsOnce) {
    Open(ShopSize::Small);
    const double total = CGameManager::m_TotalTimePassed;
    CGameManager::RestartGame();
    // Waits out the restart but not the setup after it, so the absence below begins before the
    // script's ready step.
    ASSERT_TRUE(m_Driver->RunUntil([] { return !GameInstance::m_IsGameRestarting; }, 10));
    Play("away 3600\nready");
    EXPECT_NEAR(Report().timePassed, 3600, 30);
    EXPECT_GT(Sum(Report().sales.sold), 0);
    // An absence counted twice would add 7200 seconds; 3700 leaves 100 for the running of the test
    // itself.
    EXPECT_LT(CGameManager::m_TotalTimePassed - total, 3700);
}

TEST_F(TimeAwayReportTest, YearsAwayCapTheCustomersAndOverflowNoCount) {
    Open(ShopSize::Small, [] {
        CPlayerData::m_CoinValue = BigNumberValue::FromFloat(1e20f);
        InventoryBase::RestockQueueSetItem(0, EItemType::BasicCardPack, 1'000'000);
    });
    CPlayerData::m_AutoRestockEnabledList[0] = true;
    // This is more than three years, of which 14 hours are counted. At a million units a load,
    // 2148 trips would pass the largest 32-bit int, 2,147,483,647, so both counts have to stop
    // there instead of wrapping.
    Screen().EvaluateOfflineTimePassed(100'000'000);
    EXPECT_EQ(Report().timeCounted, 50'400);
    EXPECT_EQ(Report().restocked[0], std::numeric_limits<int>::max());
    EXPECT_EQ(InventoryBase::GetStockAmount(EItemType::BasicCardPack), std::numeric_limits<int>::max());
}

TEST_F(TimeAwayReportTest, ASecondAbsenceReplacesTheOpenReportAndListsOnlyItsOwnUpgrades) {
    Open(ShopSize::Middling);
    PlaceObjectManager::GetPlacedObject(3)->StartShelfUpgrade();
    Away(500'000);
    EXPECT_TRUE(Shows("Upgrade Complete"));
    EXPECT_EQ(Report().upgradedObjects.size(), 1u);
    EXPECT_GT(Customers().GetCustomerCount(), 0);
    // The first report is still open here, since nothing claimed it. The new one must take its
    // place with an empty upgrade list, as that upgrade has already been reported.
    Away(120);
    EXPECT_TRUE(Screen().m_IsScreenOpen);
    EXPECT_TRUE(Report().upgradedObjects.empty());
}

TEST_F(TimeAwayReportTest, AClockSetBehindTheSaveOpensNoEmptyReport) {
    Configure(kSkipTutorial);
    const LaunchResult first = Launch("ready\nwait 5", "--clock 2030-05-06T07:00:00Z");
    // This run leaves the save that the next one loads, so its failure ends the test. The second
    // clock stands an hour earlier, which makes the time away negative.
    ASSERT_EQ(first.status, 0) << first.log;
    m_Options.clock = *ParseIsoTime("2030-05-06T06:00:00Z");
    Boot();
    Play("ready\nwait 1");
    EXPECT_LE(Report().timePassed, 0);
    EXPECT_FALSE(Screen().m_IsScreenOpen);
    EXPECT_FALSE(Shows(Translate("You were away for XXX"_t, "0s")));
    // What closing the report would have done is done.
    EXPECT_TRUE(GameInstance::m_CanAutoRestock && GameInstance::m_CanAutoFillShelf);

    // A real absence after that is reported as always.
    Play("away 600\nuntil ClaimButton");
    EXPECT_TRUE(Shows(Translate("You were away for XXX"_t, "10min")));
}

TEST_F(TimeAwayReportTest, NothingHappensBeforeTheTutorialIsOver) {
    Open(ShopSize::Small);
    CPlayerData::m_HasFinishedTutorial = false;
    Screen().EvaluateOfflineTimePassed(3600);
    EXPECT_FALSE(Screen().m_IsScreenOpen);
    EXPECT_EQ(UnitsSold(), 0);
}

}  // namespace
}  // namespace mg
