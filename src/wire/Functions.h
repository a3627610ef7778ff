#pragma once

// The server functions: the clock, and every spend and reward. A request's fields are its argument record.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wire/Record.h"

namespace mg::wire {

using FunctionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct FunctionResult {
    FunctionValue value;
    std::vector<std::string> logs;  // only scripts write any
    WIRE_RECORD(value, logs);

    // A string as it is, a number in plain decimal, "True" or "False"; nothing when there is no value.
    std::optional<std::string> Text() const;
};

// Made by the client for each spend or reward, and sent again with every repeat of it. The server answers a repeat
// with what it answered first, and carries it out only once. Without one, every request is carried out.
using RequestId = std::optional<std::string>;
inline constexpr std::size_t kMaxRequestIdLength = 64;

// "year:month:day:hour:minute:second"
struct GetServerTimeNow {
    WIRE_FUNCTION(GetServerTimeNow);
};

// The time as above, then ":true" for the first login of a UTC day and ":false" otherwise.
struct GetServerTimestamp {
    WIRE_FUNCTION(GetServerTimestamp);
};

// Seconds since SetGameStartTimestamp; 0 when it was never sent.
struct GetGameStartTimestamp {
    WIRE_FUNCTION(GetGameStartTimestamp);
};

struct SetGameStartTimestamp {
    WIRE_FUNCTION(SetGameStartTimestamp);
};

// "points_gems"
struct GetPlayerLeaderboardStat {
    WIRE_FUNCTION(GetPlayerLeaderboardStat);
};

// The newest version of the game, such as "1.0".
struct GetGameVersion {
    std::string OSType;
    WIRE_FUNCTION(GetGameVersion, OSType);
};

// Clears the pending support command.
struct SetCustomCall {
    WIRE_FUNCTION(SetCustomCall);
};

// True when the gems were taken.
struct ValidateGemPurchase {
    int cost = 0;
    RequestId requestId;
    WIRE_FUNCTION(ValidateGemPurchase, cost, requestId);
};

// "gemCost_coins", or "0_0" when refused.
struct ValidateShopGoldPurchase {
    std::string IAPIndex;
    RequestId requestId;
    WIRE_FUNCTION(ValidateShopGoldPurchase, IAPIndex, requestId);
};

// "gemCost_packType", or "0_-1" when refused.
struct ValidateShopPackPurchase {
    std::string IAPIndex;
    RequestId requestId;
    WIRE_FUNCTION(ValidateShopPackPurchase, IAPIndex, requestId);
};

// The gems granted; an error when the gift is not due.
struct ClaimEarlySupporterReward {
    RequestId requestId;
    WIRE_FUNCTION(ClaimEarlySupporterReward, requestId);
};

// The gems granted; 0 beyond the day's count.
struct FinishWatchGemAd {
    RequestId requestId;
    WIRE_FUNCTION(FinishWatchGemAd, requestId);
};

// The gems granted; 0 after the first time.
struct RateGame {
    bool addGem = false;
    RequestId requestId;
    WIRE_FUNCTION(RateGame, addGem, requestId);
};

// The gems granted; 0 when today's were taken.
struct ClaimDailyReward {
    bool watchAd = false;
    RequestId requestId;
    WIRE_FUNCTION(ClaimDailyReward, watchAd, requestId);
};

struct AddMegablastCount {
    WIRE_FUNCTION(AddMegablastCount);
};

// The count now held; an error unless the operator has marked the account as a tester.
struct AddMagicItemCount {
    int magicItemInt = 0;
    int magicItemAmount = 0;
    WIRE_FUNCTION(AddMagicItemCount, magicItemInt, magicItemAmount);
};

// The seconds of boost left; -1 when no such item is held.
struct ActivateMagicItem {
    int magicItemInt = 0;
    WIRE_FUNCTION(ActivateMagicItem, magicItemInt);
};

// The gems granted; an error when refused. The argument is the gem reward, in spite of its name.
struct ValidateQuestCompleted2 {
    int questLevel = 0;
    RequestId requestId;
    WIRE_FUNCTION(ValidateQuestCompleted2, questLevel, requestId);
};

// The points accepted.
struct AddGlobalPoint {
    int addAmount = 0;
    WIRE_FUNCTION(AddGlobalPoint, addAmount);
};

// The gems for the season before LeaderboardVersion; 0 when sent again. The server works out the rank itself.
struct ValidateMonthlyReward {
    int LastMonthRank = 0;
    int DestinyLevel = 0;
    int LeaderboardVersion = 0;
    RequestId requestId;
    WIRE_FUNCTION(ValidateMonthlyReward, LastMonthRank, DestinyLevel, LeaderboardVersion, requestId);
};

struct MarkDeletion {
    bool cancelDelete = false;
    WIRE_FUNCTION(MarkDeletion, cancelDelete);
};

// Moves the pending support gems into the balance.
struct SetCustomGemAdd {
    std::string playerID;
    std::string customGemAdd;
    WIRE_SCRIPT(SetCustomGemAdd, playerID, customGemAdd);
};

// True when the coins were taken from the count that the server holds.
struct ValidateGoldPurchase {
    int cost = 0;
    WIRE_SCRIPT(ValidateGoldPurchase, cost);
};

// 1 the first time, then 0.
struct DiscordJoin {
    WIRE_SCRIPT(DiscordJoin);
};

}  // namespace mg::wire
