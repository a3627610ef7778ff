/*
 * Stores the answer to a request under its player and request id, finds it again for a repeat, and
 * drops it once it is old.
 */
#include "server/storage/Outcomes.h"

namespace mg::server {
namespace {

constexpr std::chrono::days kKeptFor{90};

}  // namespace

std::optional<Outcome> LoadOutcome(Sql& sql, const std::string& playerId, const std::string& requestId) {
    const auto rows = sql.Rows(2, "SELECT call, answer FROM call_outcomes WHERE player_id = ? AND request_id = ?",
                               {playerId, requestId});
    // Nothing here means that no answer is kept, either because none was stored or because it has
    // been erased.
    if (rows.empty()) return {};
    return Outcome{rows[0][0].Text(), rows[0][1].Text()};
}

void StoreOutcome(Sql& sql, const std::string& playerId, const std::string& requestId, const Outcome& outcome,
                  UtcTime now) {
    // The values go in by position, so they must follow the table's column order.
    sql.Run("INSERT INTO call_outcomes VALUES (?, ?, ?, ?, ?)",
            {playerId, requestId, outcome.call, outcome.answer, Stamp(now)});
}

void EraseOldOutcomes(Sql& sql, UtcTime now) {
    sql.Run("DELETE FROM call_outcomes WHERE made_at <= ?", {Stamp(now - kKeptFor)});
}

}  // namespace mg::server
