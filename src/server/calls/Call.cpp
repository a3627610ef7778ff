/*
 * Holds the checks that handlers share; each returns quietly or throws a Refusal, which ends the
 * call.
 */
#include "server/calls/Call.h"

#include <fmt/format.h>

namespace mg::server {
namespace {

constexpr int kMaxValueLength = 2000;

}  // namespace

void Call::RequireOwnId(const std::string& playerId) const {
    Require(playerId == player.id, ErrorCode::NotAllowed, "That is another player's id");
}

void Call::RequirePlayerExists(const std::string& playerId) const {
    Require(sql.Number("SELECT 1 FROM players WHERE id = ?", {playerId}), ErrorCode::NotFound, "No such player");
}

void Call::RequireAtMost(int limit, std::string_view what, std::string_view countQuery, const std::string& key) const {
    // Reaching the limit is allowed: with a limit of 20 counted after adding, the 20th stands and
    // the 21st is refused.
    if (sql.Number(countQuery, {key}) <= limit) return;
    throw Refusal(ErrorCode::LimitReached, fmt::format("There can be at most {} {}", limit, what));
}

// An empty map and empty values pass, but an empty key does not.
void RequireStorable(const std::map<std::string, std::string>& data) {
    RequireInRange("The number of keys", std::ssize(data), 0, kMaxDataEntries);
    for (const auto& [key, value] : data) {
        RequireName("A key", key, 1, kMaxNameLength);
        RequireLength("A value", value, 0, kMaxValueLength);
    }
}

}  // namespace mg::server
