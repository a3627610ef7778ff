/*
 * Holds the season rules: where the player belongs on a page, which champion card a season brings
 * and what a place earns. The prizes are read from rewards.json on the first call and kept, and
 * GemsForPosition searches that list.
 */
#include "screens/season/Season.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

constexpr int kChampionCount = 121;

}  // namespace

std::vector<LeaderboardData> MergePlayer(std::vector<LeaderboardData> page, LeaderboardData player) {
    const auto own = std::ranges::find(page, player.backendID, &LeaderboardData::backendID);
    if (own != page.end()) {
        // The server has already decided among equals.
        if (own->statValue == player.statValue) return page;
        page.erase(own);
    }
    // The page must be sorted by falling points. The player goes ahead of equals: 70 points among
    // 90, 70 and 50 gives position 1.
    const auto place =
        std::ranges::find_if(page, [&](const auto& entry) { return entry.statValue <= player.statValue; });
    if (place - page.begin() < kRankedPlaces) page.insert(place, std::move(player));
    for (int position = 0; LeaderboardData & entry : page) entry.position = position++;
    return page;
}

CardData ChampionCardOf(int season) {
    // Wraps after 121 seasons: a sum of 121 gives turn 0 and so monster type 1, the same as a sum
    // of 0. A negative remainder is raised to 0.
    const int turn = (Settings::Get<int>("m_LeaderboardVersionOffset") + season) % kChampionCount;
    return {.expansionType = ECardExpansionType::Quellith,
            .monsterType = static_cast<EMonsterType>(std::max(turn, 0) + 1),
            .borderType = ECardBorderType::Base,
            .isFoil = true,
            .isChampionCard = true};
}

const std::vector<SeasonPrize>& SeasonPrizes() {
    static const auto prizes = [] {
        std::vector<SeasonPrize> read;
        for (const Json& place : Json::Load(Paths::Content() / "rewards.json")["season"]["places"].Items()) {
            read.push_back({place["upToPlace"].As<int>(), place["gems"].As<int>()});
        }
        return read;
    }();
    return prizes;
}

int GemsForPosition(int position) {
    // The first match wins, so prizes have to rise; with upToPlace 3, positions 0 to 2 match.
    for (const SeasonPrize& prize : SeasonPrizes()) {
        if (position >= 0 && position < prize.upToPlace) return prize.gems;
    }
    return 0;
}

}  // namespace mg
