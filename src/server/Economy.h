#pragma once

// Prices and rewards, read from the content files that the game reads too: offers.json, rewards.json, quests.json,
// and for the pace of play items.json, customers.json and settings/customers.json.

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "server/Clock.h"

namespace mg::server {

struct Offer {
    int shopItem = 0;
    int gemCost = 0;
    int goods = 0;  // an amount of coins, or a type of pack
};

struct PlaceReward {
    int upToPlace = 0;
    int gems = 0;
};

struct Economy {
    std::vector<Offer> coinOffers;
    std::vector<Offer> packOffers;

    int dailyGems = 0;
    int dailyGemsWithAd = 0;
    int ratingGems = 0;
    int giftGems = 0;
    int giftsPerDay = 0;
    int earlySupporterGems = 0;
    UtcTime earlySupporterBefore;
    int magicItemKinds = 0;
    int boostSeconds = 0;
    int maxPointsPerCall = 0;
    // The most leaderboard points that the busiest shop earns a second, with a margin.
    double maxPointsPerSecond = 0;
    std::vector<PlaceReward> seasonPlaces;  // best place first

    std::set<int> questRewards;
    std::int64_t questGemTotal = 0;
};

// Throws std::runtime_error, naming the file and the field.
Economy LoadEconomy(const std::filesystem::path& contentFolder);

}  // namespace mg::server
