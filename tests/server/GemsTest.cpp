#include <fmt/format.h>

#include "server/ServerTest.h"
#include "server/calls/Identity.h"
#include "server/storage/Players.h"
#include "server/storage/Schema.h"
#include "wire/Leaderboard.h"

namespace mg::server {
namespace {

using namespace wire;

using Gems = ServerTest;
ON_BOTH_DATABASES(Gems);

// With a request id each, the balance is checked on the player as the spends before have left it, not as it was when
// the spend began.
TEST_P(Gems, ParallelSpendsNeverOverdraw) {
    for (const bool hasIds : {false, true}) {
        SCOPED_TRACE(hasIds ? "each with a request id" : "without request ids");
        SetGems(ann, 50);
        const auto spend = [&](int i) {
            const RequestId id = hasIds ? RequestId(fmt::format("parallel-{}", i)) : RequestId{};
            return Client(ann).Value(ValidateGemPurchase{1, id}) == "True";
        };
        EXPECT_EQ(CountInParallel(100, spend), 50);
        EXPECT_EQ(ann.Gems(), 0);
    }
}

// Whether or not it carries a request id, a spend tells a missing or expired login from a balance that is too low, and
// a refused one charges nothing.
TEST_P(Gems, SpendsTellALostLoginFromARefusal) {
    SetGems(ann, 40);
    Client guest(server.Port());
    for (const RequestId& id : {RequestId{}, RequestId{"lost-login"}}) {
        SCOPED_TRACE(id.value_or("no request id"));
        const auto idFor = [&](std::string_view call) { return id ? RequestId(*id + "-" + std::string(call)) : id; };
        EXPECT_EQ(guest.Failure(ValidateGemPurchase{10, idFor("guest")}), ErrorCode::NotLoggedIn);
        EXPECT_EQ(ann.Value(ValidateGemPurchase{50, idFor("gems")}), "False");
        EXPECT_EQ(ann.Value(ValidateShopGoldPurchase{"no such offer", idFor("offer")}), "0_0");
        EXPECT_EQ(ann.Gems(), 40);
    }
    EXPECT_EQ(ann.Value(ValidateGoldPurchase{1}), "False");
    Pass(days(366));
    EXPECT_EQ(ann.Failure(ValidateGemPurchase{10}), ErrorCode::NotLoggedIn);
    EXPECT_EQ(ann.Failure(ValidateShopPackPurchase{"27", "after expiry"}), ErrorCode::NotLoggedIn);
}

TEST_P(Gems, ARefusedCallDoesNotUndoThoseBesideIt) {
    ann.Call(UpdateDisplayName{"Ann"});
    Client bob = Join("bob");
    bob.Call(UpdateDisplayName{"Bob"});
    SetGems(ann, 50);
    const auto spendOrRename = [&](int i) {
        return i % 2 ? Client(ann).Value(ValidateGemPurchase{1}) == "True"
                     : Client(ann).Failure(UpdateDisplayName{"Bob"}) == ErrorCode::NameInUse;
    };
    EXPECT_EQ(CountInParallel(40, spendOrRename), 40);
    EXPECT_EQ(ann.Gems(), 30);
    EXPECT_EQ(bob.Call(FindPlayer{"Ann"}).playerId, ann.Id());
}

TEST_P(Gems, RepeatsOfOneRequestIdChargeOnceAndOtherIdsChargeEach) {
    SetGems(ann, 110);
    const auto spend = [&](const std::string& id) { return Client(ann).Value(ValidateGemPurchase{10, id}) == "True"; };
    EXPECT_EQ(CountInParallel(50, [&](int) { return spend("one-finish"); }), 50);
    EXPECT_EQ(ann.Gems(), 100);
    EXPECT_EQ(CountInParallel(50, [&](int i) { return spend(fmt::format("finish-{}", i % 10)); }), 50);
    EXPECT_EQ(ann.Gems(), 0);
    // A repeat tells what the first answer told, although the balance now refuses it.
    EXPECT_EQ(ann.Value(ValidateGemPurchase{10, "finish-3"}), "True");
    EXPECT_EQ(ann.Value(ValidateGemPurchase{10, "one-more"}), "False");
    EXPECT_EQ(ann.Value(ValidateGemPurchase{10, "one-more"}), "False");
    SetGems(ann, 10);
    EXPECT_EQ(ann.Value(ValidateGemPurchase{10, "one-more"}), "False");
    EXPECT_EQ(ann.Gems(), 10);
}

TEST_P(Gems, EverySpendAndRewardAnswersARepeatAsItAnsweredFirst) {
    SetGems(ann, 500);
    server.Operate({"first-login", ann.Id(), "2023-11-01"});
    // Each is sent with the id "a", then "b", then "a" again; the last answer repeats the first.
    struct Case {
        std::function<std::string(const RequestId&)> send;
        std::string first, second;
        int gemsMoved;
    };
    const std::vector<Case> cases = {
        {[&](auto id) {
             return ann.Value(ValidateGemPurchase{30, id});
         },
         "True", "True", -60},
        {[&](auto id) {
             return ann.Value(ValidateShopGoldPurchase{"6", id});
         },
         "50_25000", "50_25000", -100},
        {[&](auto id) {
             return ann.Value(ValidateShopPackPurchase{"27", id});
         },
         "100_0", "100_0", -200},
        {[&](auto id) { return ann.Value(ClaimEarlySupporterReward{id}); }, "500", "", 500},
        {[&](auto id) { return ann.Value(FinishWatchGemAd{id}); }, "5", "5", 10},
        {[&](auto id) {
             return ann.Value(RateGame{true, id});
         },
         "100", "0", 100},
        {[&](auto id) {
             return ann.Value(ClaimDailyReward{true, id});
         },
         "40", "0", 40},
        {[&](auto id) {
             return ann.Value(ValidateQuestCompleted2{20, id});
         },
         "20", "20", 40},
    };
    for (const Case& call : cases) {
        const std::string id = fmt::format("{}", &call - cases.data());
        const int before = ann.Gems();
        EXPECT_EQ(call.send("a" + id), call.first);
        if (!call.second.empty()) {
            EXPECT_EQ(call.send("b" + id), call.second);
        }
        EXPECT_EQ(call.send("a" + id), call.first);
        EXPECT_EQ(ann.Gems() - before, call.gemsMoved) << &call - cases.data();
    }
    // A refused claim stores nothing, and the same id may carry the claim once it is due.
    Client bob = Join("bob");
    server.Operate({"first-login", bob.Id(), "2023-11-14"});
    EXPECT_EQ(bob.Failure(ClaimEarlySupporterReward{"gift"}), ErrorCode::RewardRefused);
    server.Operate({"first-login", bob.Id(), "2023-11-01"});
    EXPECT_EQ(bob.Value(ClaimEarlySupporterReward{"gift"}), "500");
}

TEST_P(Gems, ARequestIdIsThePlayersOwnAndNamesOneCall) {
    SetGems(ann, 100);
    Client bob = Join("bob");
    SetGems(bob, 100);
    EXPECT_EQ(ann.Value(ValidateGemPurchase{40, "shared"}), "True");
    EXPECT_EQ(bob.Value(ValidateGemPurchase{40, "shared"}), "True");
    EXPECT_EQ(bob.Gems(), 60);
    EXPECT_EQ(ann.Failure(ValidateQuestCompleted2{20, "shared"}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Failure(ValidateShopGoldPurchase{"6", "shared"}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Failure(ValidateGemPurchase{1, ""}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Failure(ValidateGemPurchase{1, std::string(65, 'x')}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Gems(), 60);
}

TEST_P(Gems, PurchasesArePricedByTheServer) {
    SetGems(ann, 150);
    EXPECT_EQ(ann.Failure(ValidateGemPurchase{-5}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Value(ValidateGemPurchase{151}), "False");
    EXPECT_EQ(ann.Value(ValidateShopPackPurchase{"30"}), "0_-1");
    EXPECT_EQ(ann.Value(ValidateShopPackPurchase{"6"}), "0_-1");
    EXPECT_EQ(ann.Value(ValidateShopGoldPurchase{"27"}), "0_0");
    EXPECT_EQ(ann.Value(ValidateShopPackPurchase{"27"}), "100_0");
    EXPECT_EQ(ann.Value(ValidateShopGoldPurchase{"6"}), "50_25000");
    EXPECT_EQ(ann.Value(ValidateShopGoldPurchase{"6"}), "0_0");
    EXPECT_EQ(ann.Gems(), 0);

    EXPECT_EQ(ann.Value(ValidateGoldPurchase{20000}), "True");
    EXPECT_EQ(ann.Value(ValidateGoldPurchase{20000}), "False");
}

TEST_P(Gems, DailyCountsStartAgainAtMidnight) {
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(ann.Key("MegaBlastCount"), "0");
        ann.Call(AddMegablastCount{});
        EXPECT_EQ(CountInParallel(8, [&](int) { return Client(ann).Value(ClaimDailyReward{true}) == "40"; }), 1);
        EXPECT_EQ(CountInParallel(8, [&](int) { return Client(ann).Value(FinishWatchGemAd{}) == "5"; }), 3);
        now = std::chrono::floor<days>(now.load()) + 24h - 1s;
        EXPECT_EQ(ann.Key("CanClaimDailyReward"), "0");
        EXPECT_EQ(ann.Key("MegaBlastCount"), "1");
        Pass(1s);
    }
    EXPECT_EQ(ann.Gems(), 110);

    SetGems(ann, 999'990);
    EXPECT_EQ(ann.Value(ClaimDailyReward{false}), "9");
    EXPECT_EQ(ann.Gems(), 999'999);
}

TEST_P(Gems, OneOffRewardsPayOnceAndOnlyWhenDue) {
    EXPECT_EQ(ann.Value(RateGame{true}), "100");
    EXPECT_EQ(ann.Value(RateGame{true}), "0");
    EXPECT_EQ(ann.Key("HasRatedGame"), "1");
    EXPECT_EQ(ann.Value(DiscordJoin{}), "1");
    EXPECT_EQ(ann.Value(DiscordJoin{}), "0");

    server.Operate({"first-login", ann.Id(), "2023-11-14"});
    EXPECT_EQ(ann.Failure(ClaimEarlySupporterReward{}), ErrorCode::RewardRefused);
    server.Operate({"first-login", ann.Id(), "2023-11-13T23:59:59Z"});
    EXPECT_EQ(ann.Value(ClaimEarlySupporterReward{}), "500");
    EXPECT_EQ(ann.Failure(ClaimEarlySupporterReward{}), ErrorCode::RewardRefused);

    EXPECT_EQ(ann.Failure(ValidateQuestCompleted2{11}), ErrorCode::RewardRefused);
    for (const int gems : {20, 10, 15}) EXPECT_EQ(ann.Value(ValidateQuestCompleted2{gems}), std::to_string(gems));
    EXPECT_EQ(ann.Failure(ValidateQuestCompleted2{10}), ErrorCode::RewardRefused);
    EXPECT_EQ(ann.Gems(), 645);
}

TEST_P(Gems, OnlyTestersAddBoostItemsAndBoostsAddUp) {
    EXPECT_EQ(ann.Failure(AddMagicItemCount{2, 2}), ErrorCode::NotAllowed);
    EXPECT_EQ(ann.Value(ActivateMagicItem{2}), "-1");
    server.Operate({"tester", ann.Id(), "on"});
    EXPECT_EQ(ann.Failure(AddMagicItemCount{6, 1}), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.Value(AddMagicItemCount{2, 3}), "3");
    EXPECT_EQ(ann.Value(ActivateMagicItem{2}), "3600");
    Pass(600s);
    EXPECT_EQ(ann.Value(ActivateMagicItem{2}), "6600");
    EXPECT_EQ(ann.Key("MICurrentCount"), "0_0_1_0_0_0_");
    EXPECT_EQ(ann.Key("MITotalCount"), "0_0_3_0_0_0_");
    EXPECT_EQ(ann.Key("MIBoostTime"), "0_0_6600_0_0_0_");
}

TEST_P(Gems, ASeasonRanksItsPlayersAndPaysEachPlaceOnce) {
    EXPECT_TRUE(ann.Call(GetLeaderboard{}).entries.empty());
    // Pairs of players tie, and the one who got there first ranks higher.
    std::vector<Client> players;
    for (int i = 0; i < 101; ++i) {
        players.push_back(Join(std::to_string(i)));
        players.back().Call(AddGlobalPoint{1000 - i / 2});
        Pass(1s);
    }
    players[0].Call(UpdateDisplayName{"Winner"});
    EXPECT_EQ(players[0].Value(AddGlobalPoint{5'000'000}), "1000000");
    EXPECT_EQ(players[0].Failure(AddGlobalPoint{-1}), ErrorCode::InvalidRequest);
    EXPECT_EQ(players[0].Value(GetPlayerLeaderboardStat{}), "1001000_0");
    EXPECT_EQ(players[0].Failure(ValidateMonthlyReward{0, 0, kSeason + 1}), ErrorCode::RewardRefused);

    now = std::chrono::sys_days(2026y / 2 / 1);
    EXPECT_EQ(ann.Call(GetLeaderboard{}).version, kSeason + 1);
    EXPECT_EQ(players[0].Value(GetPlayerLeaderboardStat{}), "0_0");
    const auto ranks = ann.Call(GetLeaderboard{.version = kSeason}).entries;
    ASSERT_EQ(ranks.size(), 100u);
    EXPECT_EQ(ranks[0].displayName, "Winner");
    for (const LeaderboardEntry& entry : ranks) EXPECT_EQ(entry.playerId, players[entry.position].Id());

    const std::pair<int, int> rewards[] = {{0, 10000}, {1, 5000}, {2, 3000}, {3, 1000},
                                           {9, 1000},  {10, 500}, {99, 500}, {100, 0}};
    for (const auto& [position, gems] : rewards) {
        Client& player = players[position];
        const ValidateMonthlyReward claimOfFirstPlace{0, 0, kSeason + 1};
        EXPECT_EQ(player.Value(claimOfFirstPlace), std::to_string(gems));
        EXPECT_EQ(player.Value(claimOfFirstPlace), "0");
        EXPECT_EQ(player.Gems(), gems);
        EXPECT_EQ(player.Key("LeaderboardVersion"), "73");
    }
}

// A script that sends the most a call may add, over and over, gets one call's worth and then what the busiest shop
// could have earned meanwhile; nothing near what it asked for.
TEST_P(Gems, PointsBeyondWhatPlayCanEarnAreRefused) {
    constexpr int kMostPerCall = 1'000'000;
    std::int64_t added = 0;
    int refused = 0;
    for (int call = 0; call < 200; ++call) {
        const auto answer = ann.Try(AddGlobalPoint{kMostPerCall});
        if (answer.index() == 0) {
            added += std::stoll(std::get<0>(answer).Text().value());
        } else {
            EXPECT_EQ(std::get<Error>(answer).code, ErrorCode::LimitReached);
            EXPECT_THAT(std::get<Error>(answer).message, testing::HasSubstr("more points than play"));
            ++refused;
        }
        Pass(1s);
    }
    EXPECT_EQ(added, kMostPerCall);
    EXPECT_EQ(refused, 199);

    // A day later there is room again, but only for a day's play.
    Pass(days(1));
    int accepted = 0;
    for (int call = 0; call < 1000 && !ann.Failure(AddGlobalPoint{kMostPerCall}); ++call) ++accepted;
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 1000);
    EXPECT_EQ(ann.Value(GetPlayerLeaderboardStat{}), fmt::format("{}_0", std::int64_t{kMostPerCall} * (accepted + 1)));
}

// Counts the calls of a million points each, sent one after another without a pause, that are taken.
int AcceptedFlood(Client& client, int calls) {
    int accepted = 0;
    while (accepted < calls && !client.Failure(AddGlobalPoint{1'000'000})) ++accepted;
    return accepted;
}

// Play long past builds no store for a flood: what counts is the time since the last addition, here an hour, which
// the busiest play turns into about five calls' worth. The account's ten days would have let all fifty through.
TEST_P(Gems, ADayOfAdditionsLeavesNoStoreForAFlood) {
    for (int day = 0; day < 10; ++day) {
        Pass(days(1));
        EXPECT_EQ(ann.Value(AddGlobalPoint{1000}), "1000");
    }
    Pass(1h);
    const int accepted = AcceptedFlood(ann, 50);
    EXPECT_GE(accepted, 2);
    EXPECT_LE(accepted, 10);
}

// A diligent player at the pace of the game's content: a customer every two seconds in the shop, four hundred an hour
// while away, each buying a card and goods besides, and some large awards. Whatever it adds is taken.
TEST_P(Gems, AnHonestSessionWithTimeAwayAndAnOutageAddsAllItsPoints) {
    constexpr std::int64_t kPerCustomer = 100 + 70 * 3 / 100;
    std::int64_t earned = 0, cached = 0;
    const auto play = [&](std::chrono::seconds time, std::chrono::seconds perCustomer, std::int64_t awards) {
        const std::int64_t points = time / perCustomer * kPerCustomer + awards;
        earned += points;
        cached += points;
        Pass(time);
    };
    // The game sends its cache, and keeps what was not accepted.
    const auto send = [&] {
        for (std::int64_t taken = 1; cached > 0 && taken > 0; cached -= taken) {
            taken = std::stoll(ann.Value(
                AddGlobalPoint{static_cast<int>(std::min<std::int64_t>(cached, std::numeric_limits<int>::max()))}));
        }
    };
    for (int day = 0; day < 3; ++day) {
        for (int visit = 0; visit < 6; ++visit) {
            play(20min, 2s, 50'000);  // a pack opening and a finished upgrade
            send();
            play(3h, 9s, 0);  // away
        }
        play(1h, 2s, 0);
        play(10h, 9s, 0);  // overnight, and the leaderboard opened only on the way back
        send();
    }
    // The backend is away for half a day of play, and the points wait in the cache.
    for (int hour = 0; hour < 12; ++hour) play(1h, 2s, 20'000);
    send();
    play(3 * days(1), 9s, 0);
    send();

    EXPECT_EQ(cached, 0);
    EXPECT_EQ(ann.Value(GetPlayerLeaderboardStat{}), fmt::format("{}_0", earned));
}

// An account of an earlier server that last added points an hour ago, ten days after it was made.
class EarlierPoints : public testing::TestWithParam<Dialect> {
protected:
    static constexpr UtcTime kStart = std::chrono::sys_days(2026y / 1 / 15) + 10h;
    ScratchDatabase database{GetParam()};
};
ON_BOTH_DATABASES(EarlierPoints);

TEST_P(EarlierPoints, CountFromTheLastAdditionOnceTheDatabaseIsUpdated) {
    {
        Sql sql = database.Connect();
        Migrate(sql, 8);  // the layout before the time since the last addition was kept
        const Player player{.id = "7A3C000000000001", .firstLogin = Stamp(kStart - days(10)), .settledSeason = 72};
        InsertPlayer(sql, player);
        Identity::OfCustomId("ann").Claim(sql, player.id);
        sql.Run("INSERT INTO scores VALUES (?, 72, 5000, ?)", {player.id, Stamp(kStart - 1h)});
    }
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT, .clock = [] { return kStart; }});
    Client ann(server.Port(), "ann");
    const int accepted = AcceptedFlood(ann, 50);
    EXPECT_GE(accepted, 2);
    EXPECT_LE(accepted, 10);
    EXPECT_EQ(ann.Value(GetPlayerLeaderboardStat{}), fmt::format("{}_0", 5000 + 1'000'000 * std::int64_t{accepted}));
}

}  // namespace
}  // namespace mg::server
