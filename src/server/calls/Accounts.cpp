// An account's information, name and deletion, and what the operator announces to everybody.

#include "server/calls/CallTable.h"
#include "server/calls/Identity.h"

namespace mg::server {
namespace {

constexpr int kMinDisplayName = 3;
constexpr int kMaxDisplayName = 40;
constexpr int kNewsCount = 10;
constexpr std::chrono::days kDeletionDelay{30};

// Done here because the two databases disagree on the case of letters beyond A to Z.
std::string Folded(std::string name) {
    // Only A to Z change: "Ada" becomes "ada", while the bytes of "É" stay as they are.
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

wire::AccountInfo GetAccountInfo(const Call& call, const wire::GetAccountInfo& request) {
    const Player& player = call.player;
    // True only when the request names a device and that device belongs to the caller; a device of
    // another player gives false.
    const bool isLinked = request.device && Identity::Of(*request.device).Owner(call.sql) == player.id;
    return {player.id, player.displayName, player.firstLogin, player.lastLogin, isLinked};
}

wire::PlayerProfile GetPlayerProfile(const Call& call, const wire::GetPlayerProfile& request) {
    const auto name = call.sql.Text("SELECT display_name FROM players WHERE id = ?", {request.playerId});
    Require(name.has_value(), ErrorCode::NotFound, "No such player");
    return {request.playerId, *name};
}

// Searches by the folded name, so "ADA" finds "Ada", and answers with the name as its owner wrote
// it.
wire::PlayerProfile FindPlayer(const Call& call, const wire::FindPlayer& request) {
    const auto id =
        call.sql.Text("SELECT player_id FROM display_names WHERE folded_name = ?", {Folded(request.displayName)});
    Require(id.has_value(), ErrorCode::NotFound, "No player has that name");
    return GetPlayerProfile(call, {*id});
}

void UpdateDisplayName(Call& call, const wire::UpdateDisplayName& request) {
    RequireName("displayName", request.displayName, kMinDisplayName, kMaxDisplayName);
    // The player's old row goes first, or changing "Ada" to "ADA" would collide with the player's
    // own folded name. When the new name turns out to be taken, the refusal undoes this deletion.
    call.sql.Run("DELETE FROM display_names WHERE player_id = ?", {call.player.id});
    const bool wasFree = call.sql.Run("INSERT INTO display_names VALUES (?, ?) ON CONFLICT DO NOTHING",
                                      {Folded(request.displayName), call.player.id});
    Require(wasFree, ErrorCode::NameInUse, "That name is in use");
    call.player.displayName = request.displayName;
}

// An eraseAt of 0 means that no deletion is pending. Asking again while one is pending keeps the
// first date, so a request on day 10 still leaves 20 days. Cancelling sets it back to 0, and a
// later request starts a full 30 days.
bool MarkDeletion(Call& call, const wire::MarkDeletion& request) {
    if (request.cancelDelete) {
        call.player.eraseAt = 0;
    } else if (call.player.eraseAt == 0) {
        call.player.eraseAt = Stamp(call.now + kDeletionDelay);
    }
    return true;
}

// Every platform is released at the same version.
std::string GetGameVersion(const Call& call, const wire::GetGameVersion&) {
    // The setting must be in the database, since value() throws when there is no row.
    return call.sql.Text("SELECT value FROM settings WHERE name = 'game_version'").value();
}

wire::TitleNews GetTitleNews(const Call& call, const wire::GetTitleNews&) {
    wire::TitleNews result;
    for (const Row& row :
         call.sql.Rows(3, "SELECT posted_at, title, body FROM news ORDER BY posted_at DESC LIMIT ?", {kNewsCount})) {
        result.news.push_back({row[0].Number(), row[1].Text(), row[2].Text()});
    }
    return result;
}

}  // namespace

void AddAccountCalls(CallTable& table) {
    table.Add(GetAccountInfo);
    table.Add(GetPlayerProfile);
    table.Add(FindPlayer);
    table.Add(UpdateDisplayName);
    table.Add(MarkDeletion);
    table.Add(GetGameVersion);
    // Needs no login, so its handler must not rely on call.player.
    table.Add(GetTitleNews, Login::NotNeeded);
}

}  // namespace mg::server
