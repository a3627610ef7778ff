/*
 * Turns the diary into a Markdown table with one row for each entry, scaling the sums made while
 * away to a rate per day.
 */
#include "drive/player/Diary.h"

#include <fmt/format.h>

#include "core/player/GameInstance.h"

namespace mg::drive {
namespace {

constexpr double kDay = 24 * 3600;

std::string Coins(double amount) {
    return GameInstance::GetBigNumberValueString(BigNumberValue::FromFloat(static_cast<float>(amount)), true);
}

}  // namespace

std::string FormatDiary(const Diary& diary) {
    std::string table =
        "| level | on day | took days | minutes played | earned a day | deliveries a day | highest balance | smallest "
        "sale "
        "| builders | purchases | setbacks |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    double dayBefore = 0;
    for (const LevelEntry& entry : diary) {
        // 500 coins in 43200 seconds away become 1000 a day. With no time away there is no rate,
        // and the dash avoids a division by zero.
        const auto daily = [&](double sum) {
            return entry.secondsAway > 0 ? Coins(sum * kDay / entry.secondsAway) : "-";
        };
        table += fmt::format("| {} | {:.2f} | {:.2f} | {:.0f} | {} | {} | {} | {} | {} | {} | {} |\n", entry.level,
                             entry.day, entry.day - dayBefore, entry.minutesPlayed, daily(entry.earnedAway),
                             daily(entry.deliveryCosts), Coins(entry.highestBalance), Coins(entry.smallestSale),
                             entry.builders, entry.purchases, entry.setbacks);
        // The next row's "took days" counts from here: entries at day 1.5 and day 4 show 1.50 and
        // 2.50.
        dayBefore = entry.day;
    }
    return table;
}

}  // namespace mg::drive
