/*
 * Checks the monthly season from the merging of a leaderboard page up to the claim of the prize,
 * with several installs playing against one shared backend. Points are written into a save file
 * between two visits, and moving the backend's clock by kMonth ends the season. The claim tests
 * play in the fixture's own game instead, which has to be configured with the backend's address
 * before it is launched or started.
 */
#include "core/player/CSaveLoad.h"
#include "core/player/SaveFormat.h"
#include "engine/storage/Files.h"
#include "harness/SharedBackend.h"
#include "screens/season/Season.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// As long as the longest month, so that advancing by it passes the end of a month from whatever
// day the test runs on.
constexpr double kMonth = 31 * 86'400;

// Joins position and id, so that one string such as "1me" checks both the order of the rows and
// the number each carries.
std::vector<std::string> Order(const std::vector<LeaderboardData>& page) {
    std::vector<std::string> rows;
    for (const auto& entry : page) rows.push_back(fmt::format("{}{}", entry.position, entry.backendID));
    return rows;
}

TEST(MergePlayerTest, ShiftsOnlyTheRowsOvertaken) {
    const std::vector<LeaderboardData> page = {{0, 90, "", "a"}, {1, 50, "", "b"}, {2, 40, "", "me"}, {3, 10, "", "c"}};
    // The player's old row with 40 is taken out and 60 goes in below 90. Row b moves from 1 to 2,
    // while c was below the player before and keeps its 3.
    EXPECT_THAT(Order(MergePlayer(page, {kNoRank, 60, "", "me"})), ElementsAre("0a", "1me", "2b", "3c"));
    // This id is not on the page, so nothing is taken out and both rows below 45 move down by one.
    EXPECT_THAT(Order(MergePlayer(page, {kNoRank, 45, "", "new"})), ElementsAre("0a", "1b", "2new", "3me", "4c"));
    EXPECT_THAT(Order(MergePlayer({}, {kNoRank, 0, "", "me"})), ElementsAre("0me"));
    // A page that already holds kRankedPlaces rows must not grow.
    const std::vector<LeaderboardData> full(kRankedPlaces, {0, 5, "", "other"});
    EXPECT_EQ(MergePlayer(full, {kNoRank, 0, "", "me"}).size(), full.size());
}

// Points wait in the save until the next start sends them.
void GivePoints(const Install& install, int points) {
    const auto file = install.Folder() / CSaveLoad::m_FileName;
    // Needs a save that an earlier visit has written. The assertion below ends this helper alone;
    // the calling test runs on.
    CGameData save = DecodeSave(Files::Read(file).value()).value();
    save.m_GlobalPointCached = points;
    ASSERT_TRUE(Files::Replace(file, EncodeSave(save)));
}

TEST(SeasonTest, ThreeShopsSeeEachOtherAndEachIsPaidOnceWhenTheMonthTurns) {
    SharedBackend backend;
    const Install shops[] = {Install(backend), Install(backend), Install(backend)};
    const int points[] = {200, 900, 500};
    for (int i = 0; i < 3; ++i) {
        // The first visit creates the save that GivePoints changes, and the second sends the
        // points.
        shops[i].Visit();
        GivePoints(shops[i], points[i]);
        shops[i].Visit();
    }
    std::vector<std::string> scores;
    const auto board = shops[0].Launch(kEnterShop + "tap RankingTab\nwait 1\ntexts");
    for (const std::string text : board.answers.at(0)) {
        if (text.ends_with(" pts")) scores.push_back(text);
    }
    // Three shops scored, yet four texts are expected: 200, the score of the shop that is looking,
    // appears twice.
    EXPECT_THAT(scores, ElementsAre("900 pts", "500 pts", "200 pts", "200 pts"));

    backend.Advance(kMonth);
    // In the order of the shops: 200 points came third, 900 first and 500 second.
    const std::pair<const char*, int> prizes[] = {{"#3", 3000}, {"#1", 10000}, {"#2", 5000}};
    for (int i = 0; i < 3; ++i) {
        // The run ends in a kill one second after the claim, and the next launch must still find
        // the prize in its state. The gems are compared exactly, so a prize paid twice would show.
        const auto turn = shops[i].Launch("ready\ntexts\ntap MonthlyLeaderboardRewardScreen/Collect\nwait 1\nkill");
        EXPECT_THAT(turn.answers.at(0), Contains(prizes[i].first));
        const auto later = shops[i].Launch("ready\ntexts\nstate");
        EXPECT_THAT(later.answers.at(0), Not(Contains("Season Results")));
        EXPECT_EQ(later.answers.at(1)["m_Gem"], prizes[i].second);
        EXPECT_EQ(later.answers.at(1)["m_ChampionCardCollectedList"].size(), 1u);
    }
}

using SeasonClaimTest = PlayTest;

// Another shop scores, so that the season that ends has a board on which this one is missing.
void ScoreElsewhere(SharedBackend& backend) {
    const Install other(backend);
    other.Visit();
    GivePoints(other, 100);
    other.Visit();
}

TEST_F(SeasonClaimTest, AClaimThatKeepsFailingLetsThePlayerGoOn) {
    SharedBackend backend;
    m_Options.game.serverUrl = backend->Url();
    Configure(kSkipTutorial);
    // This install has to have played in the season before the month turns.
    ASSERT_EQ(Launch("ready", "--server " + backend->Url()).status, 0);
    ScoreElsewhere(backend);
    backend.Advance(kMonth);
    backend.Break("ValidateMonthlyReward", server::Fault::Error);
    Start();
    Play("calls");
    const auto calls = Play("tap MonthlyLeaderboardRewardScreen/Collect\nwait 1\ncalls");
    // By one second after the single tap, six failed calls are expected, and neither the busy sign
    // nor the results may still hold the player.
    EXPECT_EQ(std::ranges::count(calls, "ValidateMonthlyReward", [](const auto& call) { return call["name"]; }), 6);
    EXPECT_FALSE(ShowsNode("Busy") || Shows("Season Results"));
    // The driver belongs to the fixture and would otherwise outlive the local backend that its
    // game talks to.
    m_Driver.reset();
}

// Nobody scored in the season that ended: there is no result to show, and nothing to claim.
TEST_F(SeasonClaimTest, ASeasonWithoutScoresEndsUnseen) {
    SharedBackend backend;
    m_Options.game.serverUrl = backend->Url();
    Configure(kSkipTutorial);
    ASSERT_EQ(Launch("ready", "--server " + backend->Url()).status, 0);
    backend.Advance(kMonth);
    Start();
    const auto calls = Play("wait 3\ncalls");
    EXPECT_FALSE(Shows("Season Results") || ShowsNode("MonthlyLeaderboardRewardScreen/Collect"));
    EXPECT_EQ(std::ranges::count(calls, "ValidateMonthlyReward", [](const auto& call) { return call["name"]; }), 0);
    // These calls show that the game did reach the backend, so the missing claim is not due to a
    // lost connection.
    EXPECT_EQ(std::ranges::count(calls, "GetLeaderboard", [](const auto& call) { return call["name"]; }), 2);
}

}  // namespace
}  // namespace mg
