// Player tags and friends. Each player keeps a list of their own; nobody can add to another's.

#include "server/calls/CallTable.h"
#include "server/calls/Tags.h"
#include "wire/Social.h"

namespace mg::server {
namespace {

// The bound is checked with the new row in place, so the list can reach 200 and the friend after
// that is refused.
constexpr int kMaxFriends = 200;

wire::PlayerTags GetPlayerTags(const Call& call, const wire::GetPlayerTags& request) {
    call.RequireOwnId(request.playerId);
    return {call.player.id, Tags(call)};
}

wire::FunctionResult AddPlayerTagServerCall(Call& call, const wire::AddPlayerTagServerCall& request) {
    AddTag(call, request.playerTagName);
    return {true, {"Added the tag " + request.playerTagName}};
}

wire::FunctionResult RemovePlayerTagServerCall(Call& call, const wire::RemovePlayerTagServerCall& request) {
    RemoveTag(call, request.playerTagName);
    return {true, {"Removed the tag " + request.playerTagName}};
}

wire::FriendList GetFriendsList(const Call& call, const wire::GetFriendsList&) {
    // The name comes from the friend's own player row, so a rename shows up here without touching
    // any list. The inner join leaves out a friend whose player row is gone.
    const char* query =
        "SELECT id, display_name, tag FROM friends JOIN players ON id = friend_id WHERE player_id = ? ORDER BY id";
    wire::FriendList list;
    for (const Row& row : call.sql.Rows(3, query, {call.player.id})) {
        list.friends.push_back({row[0].Text(), row[1].Text(), row[2].Text()});
    }
    return list;
}

// Works in one direction only and reports whether a row was there. RemoveFriend insists on that,
// while RemoveFriendServerCall ignores it for the other player's list.
bool Unlist(Sql& sql, const std::string& playerId, const std::string& friendId) {
    return sql.Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", {playerId, friendId}) > 0;
}

void RemoveFriend(Call& call, const wire::RemoveFriend& request) {
    Require(Unlist(call.sql, call.player.id, request.friendId), ErrorCode::NotFound, "No such friend");
}

// The update's row count doubles as the check that the friend is on the caller's list, so no
// separate lookup is needed.
void SetFriendTags(Call& call, const wire::SetFriendTags& request) {
    RequireName("tag", request.tag, 1, kMaxNameLength);
    const bool isFriend = call.sql.Run("UPDATE friends SET tag = ? WHERE player_id = ? AND friend_id = ?",
                                       {request.tag, call.player.id, request.friendId});
    Require(isFriend, ErrorCode::NotFound, "No such friend");
}

wire::FunctionResult AddFriendServerCall(Call& call, const wire::AddFriendServerCall& request) {
    const std::string& friendId = request.friendBackendID;
    call.RequireOwnId(request.requesterBackendID);
    Require(friendId != call.player.id, ErrorCode::InvalidRequest, "Players cannot be their own friends");
    call.RequirePlayerExists(friendId);
    // A new friend starts with an empty tag. Adding the same friend again keeps the row and its
    // tag, and still reports success.
    call.sql.Run("INSERT INTO friends VALUES (?, ?, '') ON CONFLICT DO NOTHING", {call.player.id, friendId});
    // Counting after the insert means that a refusal here relies on the call's transaction being
    // rolled back to take the new row out again.
    call.RequireAtMost(kMaxFriends, "friends", "SELECT COUNT(*) FROM friends WHERE player_id = ?", call.player.id);
    return {true, {"Added the friend " + friendId}};
}

wire::FunctionResult SetFriendTagsServerCall(Call& call, const wire::SetFriendTagsServerCall& request) {
    const std::string& friendId = request.friendBackendID;
    call.RequireOwnId(request.requesterBackendID);
    // The arguments are swapped on purpose: this looks for the caller on the friend's list. If A
    // adds B and calls this, A's row becomes "pending"; once B has added A, B's call gives
    // "confirmed", but A's row stays "pending" until A calls again.
    const bool isMutual =
        call.sql.Number("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", {friendId, call.player.id});
    SetFriendTags(call, {friendId, isMutual ? "confirmed" : "pending"});
    return {true, {"Tagged the friend " + friendId}};
}

wire::FunctionResult RemoveFriendServerCall(Call& call, const wire::RemoveFriendServerCall& request) {
    const std::string& friendId = request.friendBackendID;
    call.RequireOwnId(request.requesterBackendID);
    // The caller's own row must exist, or this throws before the other list is touched. The friend
    // may never have added the caller, so the second removal may find nothing.
    RemoveFriend(call, {friendId});
    Unlist(call.sql, friendId, call.player.id);
    return {true, {"Removed the friend " + friendId}};
}

}  // namespace

void AddFriendCalls(CallTable& table) {
    table.Add(GetPlayerTags);
    table.Add(AddPlayerTagServerCall);
    table.Add(RemovePlayerTagServerCall);
    table.Add(GetFriendsList);
    table.Add(RemoveFriend);
    table.Add(SetFriendTags);
    table.Add(AddFriendServerCall);
    table.Add(SetFriendTagsServerCall);
    table.Add(RemoveFriendServerCall);
}

}  // namespace mg::server
