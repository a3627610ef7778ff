/*
 * Maps a player to a row of the players table, and handles logins and expiry there. ForEachColumn
 * is the one list of columns; the SELECT, the INSERT, the UPDATE and the conversions to and from
 * rows all walk it, so their orders agree. The id stands outside the list and always comes last.
 * Loading goes through LoadWhere, and StorePlayer writes only what differs between two states of a
 * player. The login counts are single statements, which need no player loaded first.
 */
#include "server/storage/Players.h"

#include <fmt/format.h>

namespace mg::server {
namespace {

// Every column but the id.
template <class P, class Visit>
void ForEachColumn(P& player, Visit visit) {
    // A new column needs only a line here and one in the schema. The name goes into the SQL as it
    // stands, so it must match the table's.
    visit("display_name", player.displayName);
    visit("first_login", player.firstLogin);
    visit("last_login", player.lastLogin);
    visit("session_count", player.sessionCount);
    visit("game_start", player.gameStart);
    visit("erase_at", player.eraseAt);
    visit("gems", player.gems);
    visit("total_gems", player.totalGems);
    visit("quest_gems", player.questGems);
    visit("pending_gems", player.pendingGems);
    visit("pending_gems_read", player.pendingGemsRead);
    visit("coins", player.coins);
    visit("total_coins", player.totalCoins);
    visit("support_command", player.supportCommand);
    visit("support_command_read", player.supportCommandRead);
    visit("is_tester", player.isTester);
    visit("has_rated", player.hasRated);
    visit("has_early_reward", player.hasEarlyReward);
    visit("has_joined_chat", player.hasJoinedChat);
    visit("daily_reward_day", player.dailyRewardDay);
    visit("gift_day", player.gifts.day);
    visit("gift_count", player.gifts.count);
    visit("mega_blast_day", player.megaBlasts.day);
    visit("mega_blast_count", player.megaBlasts.count);
    visit("visit_day", player.visits.day);
    visit("visit_count", player.visits.count);
    visit("visit_session", player.visitSession);
    visit("previous_visit_count", player.previousVisitCount);
    visit("total_visits", player.totalVisits);
    visit("days_visited", player.daysVisited);
    visit("settled_season", player.settledSeason);
    visit("last_season_position", player.lastSeasonPosition);
}

// The pattern once for each column, with commas between; "{}" in it stands for the column's name.
std::string ColumnList(std::string_view pattern) {
    const Player any;
    std::vector<std::string> items;
    // "{}" gives "display_name, first_login, ..." and "?" gives as many question marks, since a
    // pattern without "{}" ignores the name.
    ForEachColumn(any, [&](const char* name, auto&) { items.push_back(fmt::format(fmt::runtime(pattern), name)); });
    return fmt::to_string(fmt::join(items, ", "));
}

// The columns, then the id.
Row ToRow(const Player& player) {
    Row row;
    ForEachColumn(player, [&](const char*, const auto& value) { row.emplace_back(value); });
    row.emplace_back(player.id);
    return row;
}

Player FromRow(const Row& row) {
    // The id is taken from the back, and the cells before it are then read in step with the
    // visits, so the query must select exactly the columns of ColumnList and then the id.
    Player player{.id = row.back().Text()};
    auto cell = row.begin();
    ForEachColumn(player, [&]<class T>(const char*, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = (cell++)->Text();
        } else {
            // Numbers, flags and days all travel as one number type and are narrowed to the
            // field's own type here.
            value = static_cast<T>((cell++)->Number());
        }
    });
    return player;
}

std::optional<Player> LoadWhere(Sql& sql, std::string_view condition, const Row& parameters, Access access) {
    static const std::string select = fmt::format("SELECT {}, id FROM players WHERE ", ColumnList("{}"));
    // Counted from a default player's row, so that it follows the column list, with the id
    // included.
    static const int columns = ToRow({}).size();
    const std::string query = select + std::string(condition);
    const auto rows = sql.Rows(columns, access == Access::Write ? sql.Locking(query) : query, parameters);
    return rows.empty() ? std::nullopt : std::optional(FromRow(rows.front()));
}

}  // namespace

std::optional<Player> LoadPlayer(Sql& sql, const std::string& id, Access access) {
    return LoadWhere(sql, "id = ?", {id}, access);
}

std::optional<Player> LoadPlayerOfSession(Sql& sql, const std::string& tokenHash, UtcTime now, Access access) {
    // A session that expires exactly at `now` no longer counts. An unknown or expired token makes
    // the subquery null, which matches no player.
    return LoadWhere(sql, "id = (SELECT player_id FROM sessions WHERE token_hash = ? AND expires_at > ?)",
                     {tokenHash, Stamp(now)}, access);
}

void InsertPlayer(Sql& sql, const Player& player) {
    static const std::string insert =
        fmt::format("INSERT INTO players ({}, id) VALUES ({}, ?)", ColumnList("{}"), ColumnList("?"));
    sql.Run(insert, ToRow(player));
}

// Writes the columns in which `after` differs from `before`. If only gems went from 5 to 7, the
// statement is "UPDATE players SET gems = ? WHERE id = ?" with 7 and the id. `before` must be the
// player as the database holds it: a column that wrongly looks unchanged is not written, and one
// changed by others in the meantime is overwritten only if it differs here.
void StorePlayer(Sql& sql, const Player& before, const Player& after) {
    const Row old = ToRow(before);
    auto oldCell = old.begin();
    std::vector<std::string> assignments;
    Row row;
    ForEachColumn(after, [&](const char* name, const auto& value) {
        const Cell cell(value);
        // Cells are compared as text, which serves strings and numbers alike. The old cell must
        // advance even when nothing changed, or the later columns would be compared with the wrong
        // ones.
        if ((oldCell++)->Text() == cell.Text()) return;
        assignments.push_back(fmt::format("{} = ?", name));
        row.push_back(cell);
    });
    // Without this, an unchanged player would give an UPDATE with an empty SET list, which is not
    // valid SQL.
    if (row.empty()) return;
    row.emplace_back(after.id);
    sql.Run(fmt::format("UPDATE players SET {} WHERE id = ?", fmt::join(assignments, ", ")), row);
}

std::optional<LoginCount> CountLogin(Sql& sql, const std::string& secretHash, UtcTime now) {
    // The increment happens in the database, so logins at the same moment are each counted.
    // RETURNING sees the new value, hence the minus one: a stored 4 becomes 5, and 4 is reported
    // as the number of earlier logins.
    const auto rows = sql.Rows(2,
                               "UPDATE players SET session_count = session_count + 1, last_login = ? "
                               "WHERE id = (SELECT player_id FROM identities WHERE secret_hash = ?) "
                               "RETURNING id, session_count - 1",
                               {Stamp(now), secretHash});
    if (rows.empty()) return std::nullopt;
    return LoginCount{rows[0][0].Text(), rows[0][1].Number()};
}

// Does the count of CountLogin and opens the session in one statement. The slot is the number of
// earlier logins modulo `slots`, which must not be zero: with 3 slots, a player with 4 earlier
// logins gets slot 1. A session already in that slot has its token and expiry replaced, so the
// newest login pushes out the oldest and the player's rows stay within `slots`. An unknown secret
// counts nothing and inserts nothing.
std::optional<std::string> CountLoginAndOpenSession(Sql& sql, const std::string& secretHash, UtcTime now,
                                                    std::int64_t slots, const std::string& tokenHash,
                                                    UtcTime expiresAt) {
    // The session's upsert returns a row whenever the count found the player, so it answers for both.
    return sql.Text(
        "WITH counted AS ("
        "UPDATE players SET session_count = session_count + 1, last_login = CAST(? AS BIGINT) "
        "WHERE id = (SELECT player_id FROM identities WHERE secret_hash = ?) "
        "RETURNING id, session_count - 1 AS earlier) "
        "INSERT INTO sessions (player_id, slot, token_hash, expires_at) "
        "SELECT id, earlier % CAST(? AS BIGINT), ?, CAST(? AS BIGINT) FROM counted "
        "ON CONFLICT (player_id, slot) "
        "DO UPDATE SET token_hash = excluded.token_hash, expires_at = excluded.expires_at "
        "RETURNING player_id",
        {Stamp(now), secretHash, slots, tokenHash, Stamp(expiresAt)});
}

void EraseExpired(Sql& sql, UtcTime now) {
    // One at a time, each with its kept answers, which no reference removes on PostgreSQL. The player goes first: a
    // spend that held it has then committed its answer, and no later one finds it.
    bool hasErased = false;
    // An erase_at of zero means that no erasure is due, so it must be kept out, as it would
    // otherwise pass for long overdue.
    for (const std::string& id :
         sql.Texts("SELECT id FROM players WHERE erase_at > 0 AND erase_at <= ?", {Stamp(now)})) {
        // The condition is tested again because the list may be out of date by now: a player whose
        // erasure was called off, or who is already gone, gives zero rows, and the kept answers
        // are then left alone.
        if (sql.Run("DELETE FROM players WHERE id = ? AND erase_at > 0 AND erase_at <= ?", {id, Stamp(now)}) == 0) {
            continue;
        }
        sql.Run("DELETE FROM call_outcomes WHERE player_id = ?", {id});
        hasErased = true;
    }
    if (hasErased) {
        // Only an erased player can have left a group empty here, so the search through all groups
        // is skipped otherwise.
        sql.Run(
            "DELETE FROM shared_groups WHERE NOT EXISTS "
            "(SELECT 1 FROM shared_group_members WHERE group_id = shared_groups.id)");
    }
    // The contents go before their uploads, because the expired tokens are found through the
    // upload rows. Both statements use the same `now` and so the same limit.
    sql.Run("DELETE FROM file_contents WHERE token_hash IN (SELECT token_hash FROM uploads WHERE expires_at <= ?)",
            {Stamp(now)});
    sql.Run("DELETE FROM uploads WHERE expires_at <= ?", {Stamp(now)});
    sql.Run("DELETE FROM downloads WHERE expires_at <= ?", {Stamp(now)});
}

}  // namespace mg::server
