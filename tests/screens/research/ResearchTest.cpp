/*
 * Plays the research list and its upgrade pop-up through scripted taps in a small shop without
 * customers, then compares coins, fame, gems, level and points with the item data. Most tests go
 * through OpenWithPackAt, which sets the player state and leaves the pack's pop-up open, then tap
 * Confirm and let time pass or pay gems. The state is static in CPlayerData, so a test can change
 * it between taps.
 */
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/stock/StockTest.h"

namespace mg {
namespace {

class ResearchTest : public StockTest {
protected:
    // With a main counter that allows any level.
    void OpenWithPackAt(int level, int fame = 0) {
        // OpenShop runs this callback after FillPlayerState and before RebuildShop, so the shop
        // comes up with these values instead of the prepared ones.
        OpenShop([=] {
            SetItemLevel(kPack, level);
            CPlayerData::m_FamePoint = fame;
            InventoryBase::UpgradeShelfLevel(19, 0, EPlacedObjectIndex::MainCounter);
            // Or the level-up panel would ask for the rooms.
            std::fill_n(CPlayerData::m_IsRoomUnlocked.begin(), kTopLevel, true);
        });
        Play("tap ResearchButton\ntap Row_BasicCardPack\nwait 0.5");
    }

    static const ItemData& Pack() { return InventoryBase::GetItemData(kPack); }
    // The cost is looked up by the level the item has now: Price(1) is what the step from 1 to 2
    // takes.
    static int Price(int level) { return Pack().GetUpgradeMoneyCost(level).ToInt(); }
    static int Level() { return InventoryBase::GetItemLevel(kPack); }
    static ItemUnlockSliderScreen& List() { return *Scene::FindAll<ItemUnlockSliderScreen>().front(); }
};

TEST_F(ResearchTest, UnlocksAnItemWhileTheListIsClosed) {
    OpenWithPackAt(0);
    Play("tap Confirm");
    EXPECT_EQ(Coins(), 20'000 - 500);
    EXPECT_TRUE(Shows("Unlocking"));

    Play("tap ItemUnlockSliderScreen/Close\nwait 1");
    EXPECT_TRUE(ShowsNode("MiniResearch"));
    EXPECT_EQ(Level(), 0);
    // The unlock takes 5 s and goes on without the list: 1 s has passed above, and these 4 s
    // complete it.
    Play("wait 4");
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(ShowsNode("MiniResearch"));
}

TEST_F(ResearchTest, AnUnlockIsOfferedAsOneAndItsTimeIsWrittenInTheLanguage) {
    OpenWithPackAt(0);
    EXPECT_TRUE(Shows("Unlock it now?"));
    EXPECT_FALSE(Shows("Upgrade to level 1 ?"));
    Play("tap ItemUpgradeScreen/Close\nwait 0.5");

    Localization::SetLanguage("de");
    Play("tap Row_BasicCardPack\nwait 0.5");
    EXPECT_TRUE(Shows("Jetzt freischalten?"));
    EXPECT_TRUE(Shows("5 Sek."));
    Play("tap ItemUpgradeScreen/Close\nwait 0.5");

    // Finds the first level whose time has both minutes and seconds to write: 45 s and 120 s are
    // passed over, while 90 s would do and read as 1 and 30.
    int level = 1;
    while (Pack().GetUpgradeTime(level) < 60 || Pack().GetUpgradeTime(level) % 60 == 0) ++level;
    const int seconds = Pack().GetUpgradeTime(level);
    ASSERT_LT(seconds, 3600);
    SetItemLevel(kPack, level);
    Play("tap Row_BasicCardPack\nwait 0.5");
    EXPECT_TRUE(Shows(fmt::format("Auf Stufe {} ausbauen?", level + 1)));
    EXPECT_TRUE(Shows(fmt::format("{} Min. {} Sek.", seconds / 60, seconds % 60)));
}

TEST_F(ResearchTest, ClosesByButtonAndBackKeyAndItsBadgeFollowsTheCoins) {
    OpenWithPackAt(1);
    Play("back");
    EXPECT_FALSE(ShowsNode("Confirm"));
    Play("tap Row_BasicCardPack\ntap ItemUpgradeScreen/Close\ntap ItemUnlockSliderScreen/Close");
    EXPECT_TRUE(ShowsNode("ResearchButton/NotificationDot"));
    SetCoins(0);
    Play("wait 1.1");
    EXPECT_FALSE(ShowsNode("ResearchButton/NotificationDot"));
    ExpectFloorTakesTaps();
}

TEST_F(ResearchTest, EachShortageOpensItsAnswerAndChargesNothing) {
    OpenWithPackAt(3);
    // Fame and coins are both short here, and fame is reported first.
    SetCoins(1);
    Play("tap Confirm\nwait 0.5");
    EXPECT_TRUE(Shows("Not enough fame"));

    CPlayerData::m_FamePoint = 1'000;
    Play("tap NotEnoughGoldGemScreen/Close\ntap Confirm\nwait 0.5");
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(CPlayerData::m_FamePoint, 1'000);

    // Exactly the price is enough, so the research starts and takes its fame. The gem finish then
    // fails before any purchase call, which leaves the level at 3.
    SetCoins(Price(3));
    CPlayerData::m_GemAmount = 0;
    Play("tap NotEnoughGoldGemScreen/Close\ntap Confirm\ntap GemFinish\nwait 0.5");
    EXPECT_EQ(CPlayerData::m_FamePoint, 1'000 - Pack().GetUpgradeFameCost(3));
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_EQ(CallsOf("ValidateGemPurchase"), 0);
    EXPECT_EQ(Level(), 3);
}

TEST_F(ResearchTest, ALowMainCounterIsNamedAndOpensNoShortage) {
    OpenShop();
    Play("tap ResearchButton\nwait 0.5");
    EXPECT_TRUE(Shows("Upgrade Main Counter to level 2"));
    Play("tap Row_BasicCardBox\ntap Confirm\nwait 0.5");
    EXPECT_TRUE(Shows("Main Counter level 2 required"));
    EXPECT_FALSE(ShowsNode("NotEnoughGoldGemScreen/Close"));
    EXPECT_FALSE(CPlayerData::m_IsUpgradingItem);
}

TEST_F(ResearchTest, TheTopLevelWinsOverAShortage) {
    OpenWithPackAt(20);
    Play("tap Confirm\nwait 0.5");
    EXPECT_TRUE(Shows("Level MAX"));
    EXPECT_FALSE(ShowsNode("NotEnoughGoldGemScreen/Close"));
    EXPECT_FALSE(CPlayerData::m_IsUpgradingItem);
}

TEST_F(ResearchTest, AnOpenPopUpTakesTheNextPriceWhenItsResearchEnds) {
    OpenWithPackAt(0);
    Play("tap Confirm\ntap Row_BasicCardPack\ntap Confirm");
    EXPECT_EQ(Coins(), 20'000 - 500);

    // The pop-up stays open past the 5 s unlock, so the same Confirm must now charge for the step
    // from 1 to 2.
    Play("wait 6");
    EXPECT_TRUE(Shows("Upgrade to level 2 ?"));
    Play("tap ItemUpgradeScreen/Confirm");
    EXPECT_EQ(Coins(), 20'000 - 500 - Price(1));
}

TEST_F(ResearchTest, GemsFinishItAndItsPointsAreCountedOnce) {
    OpenWithPackAt(8, 10'000);
    SetCoins(Price(8) * 2);
    const int seconds = Pack().GetUpgradeTime(8);
    const int pointsBefore = CPlayerData::m_GlobalPointCached;
    Play("tap Confirm\ntap GemFinish\nwait 1");
    EXPECT_EQ(Level(), 9);
    // A gem covers up to 300 s and a started span counts whole: 300 s costs 1 gem, 301 s costs
    // (301 + 299) / 300 = 2.
    EXPECT_EQ(CPlayerData::m_GemAmount, 200 - (seconds + 299) / 300);
    // Each share is an integer division of its own, so the remainders are dropped before the sum.
    EXPECT_EQ(CPlayerData::m_GlobalPointCached - pointsBefore,
              Price(8) / 1000 + seconds / 60 + Pack().GetUpgradeFameCost(8) / 10);
}

TEST_F(ResearchTest, AResearchThatEndsUnderItsGemFinishCompletesOnce) {
    OpenWithPackAt(1);
    Play("tap Confirm");
    const int pointsBefore = CPlayerData::m_GlobalPointCached;
    // Both calls come without a frame between them, so the time runs out right after the gem
    // finish was asked for. Together with the later press they may give one level, one lot of
    // points and one purchase call.
    List().OnPressUseGemInstantFinish();
    List().AddUpgradeTimer(Pack().GetUpgradeTime(1), false);
    Play("wait 1");
    List().OnPressUseGemInstantFinish();
    Play("wait 1");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached - pointsBefore, Price(1) / 1000);
    EXPECT_EQ(CallsOf("ValidateGemPurchase"), 1);
}

TEST_F(ResearchTest, TimeAwayAdvancesItAndRaisesOneLevelAtMost) {
    OpenWithPackAt(10, 10'000);
    SetCoins(Price(10) * 2);
    Play("tap Confirm\naway 100\nwait 1");
    EXPECT_NEAR(CPlayerData::m_UpgradeItemTimePassed, 101, 2);
    // The time left over after level 11 must not carry on into another level.
    Play("away 10000\nwait 1");
    EXPECT_EQ(Level(), 11);
    EXPECT_FALSE(CPlayerData::m_IsUpgradingItem);
}

}  // namespace
}  // namespace mg
