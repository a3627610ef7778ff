#pragma once

// The one leaderboard. Its version is the number of the season, which grows by one each calendar month.

#include <optional>
#include <string>
#include <vector>

#include "wire/Record.h"

namespace mg::wire {

inline constexpr std::string_view kGlobalPoint = "GlobalPoint";
inline constexpr int kMaxLeaderboardEntries = 100;

struct LeaderboardEntry {
    int position = 0;  // from 0
    int statValue = 0;
    std::string displayName;
    std::string playerId;
    WIRE_RECORD(position, statValue, displayName, playerId);
};

struct Leaderboard {
    int version = 0;
    std::vector<LeaderboardEntry> entries;
    WIRE_RECORD(version, entries);
};

// The best players of a season, from the first place down.
struct GetLeaderboard {
    std::string statistic{kGlobalPoint};
    int maxCount = kMaxLeaderboardEntries;
    std::optional<int> version;  // the running season when absent
    WIRE_API(GetLeaderboard, Leaderboard, statistic, maxCount, version);
};

}  // namespace mg::wire
