#pragma once

// The rules of the monthly season that the leaderboard and the reward screen share.

#include <string>
#include <vector>

#include "core/content/CardData.h"

namespace mg {

inline constexpr int kRankedPlaces = 100;
inline constexpr int kNoRank = -1;

struct LeaderboardData {
    // From 0.
    int position = kNoRank;
    int statValue = 0;
    std::string playerName;
    std::string backendID;

    bool operator==(const LeaderboardData&) const = default;
};

// The page with the player moved to the place that their points, those not yet sent included, would earn.
std::vector<LeaderboardData> MergePlayer(std::vector<LeaderboardData> page, LeaderboardData player);

CardData ChampionCardOf(int season);

// The places up to and including `upToPlace`, counted from 1, that no earlier prize covers.
struct SeasonPrize {
    int upToPlace;
    int gems;
};
const std::vector<SeasonPrize>& SeasonPrizes();
int GemsForPosition(int position);

}  // namespace mg
