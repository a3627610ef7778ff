/*
 * Checks when the timed boosts appear and what they give, and when the rating and promotion
 * prompts are shown. The boost tests let game time run and measure it from a stored start; the
 * prompt tests set player values directly and then send the event that closes the offline report,
 * after which a prompt may open.
 */
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "harness/PlayTest.h"

namespace mg {
namespace {

class BoostsTest : public PlayTest {
protected:
    BoostsTest() {
        Start(kSkipTutorial);
        m_Started = Time::Elapsed();
    }
    // Counts from m_Started, not from the call, so successive results add up: 87, 177, 237 and 297
    // seconds are steps of 90, 60 and 60.
    double SecondsUntil(const std::string& button) {
        Play("until " + button + " 400");
        return Time::Elapsed() - m_Started;
    }
    double m_Started;
};

TEST_F(BoostsTest, EachAppearsAtItsTimeAndGrantsItsGift) {
    CPlayerData::m_UpgradeItemLevelList[Ordinal(EItemType::BasicCardPack)] = 1;
    // The cooldowns start a few seconds before the loading screen has hidden.
    EXPECT_NEAR(SecondsUntil("CustomerBoost"), 87, 2);
    EXPECT_NEAR(SecondsUntil("CoinBoost"), 177, 2);
    const int coins = CPlayerData::m_CoinValue.ToInt();
    Play("tap CoinBoost");
    // The gift grows with the main counter: 5000 coins at level 1, 10000 at level 2.
    EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), coins + 5000 * InventoryBase::GetMainCounterLevel());
    EXPECT_FALSE(ShowsNode("CoinBoost"));

    EXPECT_NEAR(SecondsUntil("StockBoost"), 237, 2);
    EXPECT_NEAR(SecondsUntil("GemBoost"), 297, 2);
    EXPECT_FALSE(ShowsNode("RestockTimeBoost"));
    Play("tap GemBoost\nwait 1");
    EXPECT_EQ(CPlayerData::m_GemAmount, 5);

    const int stock = CPlayerData::m_StockCountList[0];
    Play("tap StockBoost");
    EXPECT_GT(CPlayerData::m_StockCountList[0], stock);
    // The amount may vary, but only in whole lots of 500: a gain of 500 or 1000 passes, 750 does
    // not.
    EXPECT_EQ((CPlayerData::m_StockCountList[0] - stock) % 500, 0);
}

TEST_F(BoostsTest, UseLengthensTheCooldownAndTheGemGiftEndsForTheDay) {
    // The gift taken on the next line brings the count to 50, after which GemBoost must stay away.
    CPlayerData::m_TotalWatchAdGemCount = 49;
    Play("until GemBoost 400\ntap GemBoost");
    // Set before the tap, so the cooldown that the tap starts is already the longer one, about 160
    // seconds.
    CPlayerData::m_DailyBoostPowerupActivatedList[0] = 70;
    Play("tap CustomerBoost");
    // Moves the start to the moment of use, so the next result is the cooldown alone.
    m_Started = Time::Elapsed();
    EXPECT_NEAR(SecondsUntil("CustomerBoost"), 160, 1);
    Play("wait 200");
    EXPECT_FALSE(ShowsNode("GemBoost"));
}

class PromptsTest : public PlayTest {
protected:
    // Queues the event directly, so no report has to be open; the wait gives the queue time to
    // deliver it.
    void CloseReport() {
        CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
        Play("wait 0.5");
    }
};

TEST_F(PromptsTest, RatingIsAskedOfARichPlayerOnceAndPaysOnce) {
    Start(kSkipTutorial);
    CPlayerData::m_CoinValue = {ENumberNotation::K, 20};
    // The limit itself is not enough: 20 K brings no prompt, 20.1 K does.
    CloseReport();
    EXPECT_FALSE(ShowsNode("RateScreen/Yes"));
    CPlayerData::m_CoinValue.value = 20.1f;
    CloseReport();
    Play("tap RateScreen/Yes\ntap RateScreen/Rate\nwait 1\naway 5");
    CloseReport();
    EXPECT_FALSE(ShowsNode("RateScreen/Yes"));
    // Exactly 100 gems after both reports, so the rating was paid once.
    EXPECT_EQ(CPlayerData::m_GemAmount, 100);
}

TEST_F(PromptsTest, ThePromotionShowsOnceToPlayersOfTheRightAge) {
    Start(kSkipTutorial);
    // The order of the pairs matters: ages 1 and 31 show nothing, age 2 shows the promotion, and
    // the second 2 shows nothing because it has been seen.
    for (const auto& [age, shows] : {std::pair{1, false}, {31, false}, {2, true}, {2, false}}) {
        GameInstance::m_PlayerAge = age;
        CloseReport();
        EXPECT_EQ(ShowsNode("GameLink"), shows) << age;
        if (shows) Play("back");
    }
}

}  // namespace
}  // namespace mg
