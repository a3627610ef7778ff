/*
 * Keeps the calling player's tags as database rows, one for each tag, and lists them in order.
 */
#include "server/calls/Tags.h"

namespace mg::server {
namespace {

constexpr int kMaxTags = 50;

}  // namespace

std::vector<std::string> Tags(const Call& call) {
    return call.sql.Texts("SELECT tag FROM player_tags WHERE player_id = ? ORDER BY tag", {call.player.id});
}

void AddTag(Call& call, const std::string& tag) {
    RequireName("A tag", tag, 1, kMaxNameLength);
    call.sql.Run("INSERT INTO player_tags VALUES (?, ?) ON CONFLICT DO NOTHING", {call.player.id, tag});
    // Counted after the insert, so a player with 50 tags may set one of them again, while a 51st
    // is refused.
    call.RequireAtMost(kMaxTags, "tags", "SELECT COUNT(*) FROM player_tags WHERE player_id = ?", call.player.id);
}

void RemoveTag(Call& call, const std::string& tag) {
    call.sql.Run("DELETE FROM player_tags WHERE player_id = ? AND tag = ?", {call.player.id, tag});
}

}  // namespace mg::server
