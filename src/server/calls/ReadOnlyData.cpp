/*
 * Turns a player's state into the text values that the game reads by key. Figures that change with
 * the day or the clock are worked out for `call.now`, and the magic items are loaded from the
 * database. Nothing here changes the player, so the caller notes what was shown.
 */
#include "server/calls/ReadOnlyData.h"

#include <fmt/format.h>

#include "server/storage/MagicItems.h"

namespace mg::server {

std::map<std::string, std::string> ReadOnlyData(const Call& call) {
    const Player& player = call.player;
    std::map<std::string, std::string> data;
    // Flags pass through here as integers too, so they become "1" or "0".
    const auto set = [&](const char* key, std::int64_t value) { data[key] = std::to_string(value); };

    set("GemAmount", player.gems);
    set("TotalGemAmount", player.totalGems);
    set("MegaBlastCount", player.megaBlasts.On(call.now));
    set("CanClaimDailyReward", player.CanClaimDailyReward(call.now));
    set("DailyLoginCount", player.visits.On(call.now));
    set("DailyLoginCountLast", player.previousVisitCount);
    set("DailyLoginCountAverage", player.daysVisited > 0 ? player.totalVisits / player.daysVisited : 0);
    set("LeaderboardVersion", player.settledSeason);
    set("LeaderboardLastMonthRanking", player.lastSeasonPosition);
    set("IsDeletingAccount", player.eraseAt != 0);
    set("CustomGemAdd", player.pendingGems);

    // The game keeps its saved value for a key that is absent, so these appear only once they say something.
    if (player.hasRated) set("HasRatedGame", 1);
    if (player.hasEarlyReward) set("ClaimedEarlySupporterReward", 1);
    // Tested on the total, not the balance: a player who gained 500 coins and spent them all still
    // gets a CoinAmount of "0".
    if (player.totalCoins > 0) {
        set("CoinAmount", player.coins);
        set("TotalCoinAmount", player.totalCoins);
    }
    if (!player.supportCommand.empty()) data["CustomCall"] = player.supportCommand;

    // The three lists run in step, one place for each item, each number followed by an underscore:
    // items held 3 and 0 times give "3_0_". With no items the keys are absent.
    for (const MagicItem& item : LoadMagicItems(call.sql, player.id, call.economy.magicItemKinds)) {
        data["MICurrentCount"] += fmt::format("{}_", item.held);
        data["MITotalCount"] += fmt::format("{}_", item.gained);
        data["MIBoostTime"] += fmt::format("{}_", item.SecondsLeft(call.now));
    }
    return data;
}

}  // namespace mg::server
