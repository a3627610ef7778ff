/*
 * Keeps one row for each player and kind, and fills in zeros for kinds that have no row yet.
 */
#include "server/storage/MagicItems.h"

namespace mg::server {

std::vector<MagicItem> LoadMagicItems(Sql& sql, const std::string& playerId, int kinds) {
    std::vector<MagicItem> items;
    for (int kind = 0; kind < kinds; ++kind) items.push_back({.kind = kind});
    // The bound on kind keeps rows of higher kinds from making at() throw. With `kinds` 3 and a
    // row only for kind 1, records 0 and 2 stay zero.
    const char* query = "SELECT kind, held, gained, boost_until FROM magic_items WHERE player_id = ? AND kind < ?";
    for (const Row& row : sql.Rows(4, query, {playerId, kinds})) {
        items.at(row[0].Int()) = {row[0].Int(), row[1].Number(), row[2].Number(), row[3].Number()};
    }
    return items;
}

void StoreMagicItem(Sql& sql, const std::string& playerId, const MagicItem& item) {
    sql.Run(
        "INSERT INTO magic_items VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id, kind) "
        "DO UPDATE SET held = excluded.held, gained = excluded.gained, boost_until = excluded.boost_until",
        {playerId, item.kind, item.held, item.gained, item.boostUntil});
}

}  // namespace mg::server
