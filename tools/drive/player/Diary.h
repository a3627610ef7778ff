#pragma once

// How the built-in player's game went, level by level.

#include <string>
#include <vector>

namespace mg::drive {

struct LevelEntry {
    int level = 0;
    // When the player first saw the level, counted from the start of play; the minutes are those spent in the game.
    double day = 0, minutesPlayed = 0;
    int builders = 0;

    // While at this level.
    double earnedAway = 0, deliveryCosts = 0, secondsAway = 0;
    double highestBalance = 0;
    // The cheapest goods that the vehicles bring, in the least amount that a customer with money to spare takes.
    double smallestSale = 0;
    int purchases = 0;
    int setbacks = 0;
};

using Diary = std::vector<LevelEntry>;

// A Markdown table.
std::string FormatDiary(const Diary& diary);

}  // namespace mg::drive
