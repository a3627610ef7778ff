#pragma once

// An account's own values, as one record. A call works on a copy, which is stored again if it has changed.

#include <cstdint>
#include <string>

#include "server/Clock.h"

namespace mg::server {

inline constexpr std::int64_t kMaxGems = 999'999;
// The game reads every count as a 32-bit number.
inline constexpr std::int64_t kMaxCount = 2'147'483'647;

// A count that starts again at 0 each UTC day.
struct DailyCount {
    std::int64_t day = 0;
    std::int64_t count = 0;

    std::int64_t On(UtcTime now) const { return DayOf(now) > day ? 0 : count; }
    void Add(UtcTime now);
    bool operator==(const DailyCount&) const = default;
};

struct Player {
    std::string id;
    std::string displayName;
    std::int64_t firstLogin = 0;
    std::int64_t lastLogin = 0;
    std::int64_t sessionCount = 0;
    std::int64_t gameStart = 0;  // time away counts from here; 0 until the first save
    std::int64_t eraseAt = 0;    // 0 unless marked for deletion

    std::int64_t gems = 0;
    std::int64_t totalGems = 0;
    std::int64_t questGems = 0;
    std::int64_t pendingGems = 0;
    std::int64_t pendingGemsRead = 0;  // the part of the pending gems that the game has been shown
    std::int64_t coins = 0;
    std::int64_t totalCoins = 0;
    std::string supportCommand;
    bool supportCommandRead = false;  // the game has been shown the pending command

    bool isTester = false;
    bool hasRated = false;
    bool hasEarlyReward = false;
    bool hasJoinedChat = false;
    std::int64_t dailyRewardDay = 0;
    DailyCount gifts;
    DailyCount megaBlasts;

    DailyCount visits;
    std::int64_t visitSession = 0;  // the login, by its number, that was last counted as a visit
    std::int64_t previousVisitCount = 0;
    std::int64_t totalVisits = 0;
    std::int64_t daysVisited = 0;

    std::int64_t settledSeason = 0;  // the seasons before this one owe the player nothing
    std::int64_t lastSeasonPosition = -1;

    // Adds what fits under the limit, and returns that amount.
    std::int64_t GrantGems(std::int64_t amount);
    // Takes the gems when there are enough.
    bool SpendGems(std::int64_t cost);
    bool CanClaimDailyReward(UtcTime now) const { return DayOf(now) > dailyRewardDay; }

    bool operator==(const Player&) const = default;
};

}  // namespace mg::server
