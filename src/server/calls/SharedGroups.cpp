// Shared groups: data that several players keep together. All members are equal, and only members change anything.

#include "server/calls/CallTable.h"
#include "wire/Social.h"

namespace mg::server {
namespace {

constexpr int kMaxMembers = 100;
// Compared with all the groups that the player is in, but only on creating one, so being added by
// others is not held to it.
constexpr int kMaxGroupsToCreate = 50;
constexpr std::string_view kFindGroup = "SELECT 1 FROM shared_groups WHERE id = ?";

std::vector<std::string> Members(Sql& sql, const std::string& groupId) {
    return sql.Texts("SELECT player_id FROM shared_group_members WHERE group_id = ? ORDER BY player_id", {groupId});
}

// Each change to an existing group starts here. The row is fetched through `Locking` before the
// members are read, so that two changes to one group don't overlap between the check and the
// write. A missing group is told apart from one that the player isn't in.
void LockAsMember(Call& call, const std::string& groupId) {
    Require(call.sql.Number(call.sql.Locking(kFindGroup), {groupId}), ErrorCode::NotFound, "No such group");
    Require(std::ranges::count(Members(call.sql, groupId), call.player.id), ErrorCode::NotAllowed,
            "Only members may change the group");
}

// Doesn't ask whether the caller may do this: callers first go through LockAsMember, or have just
// created the group.
void AddMember(Call& call, const std::string& groupId, const std::string& playerId) {
    call.RequirePlayerExists(playerId);
    call.sql.Run("INSERT INTO shared_group_members VALUES (?, ?) ON CONFLICT DO NOTHING", {groupId, playerId});
    // Counted after the insert, so naming someone who is already in a full group of 100 passes,
    // while a 101st member is refused.
    call.RequireAtMost(kMaxMembers, "members", "SELECT COUNT(*) FROM shared_group_members WHERE group_id = ?", groupId);
}

wire::SharedGroup CreateSharedGroup(Call& call, const wire::CreateSharedGroup& request) {
    RequireName("groupId", request.groupId, 1, kMaxNameLength);
    // The insert itself decides who gets the id. Looking first and inserting afterwards would let
    // two players both find it free.
    const bool isNew = call.sql.Run("INSERT INTO shared_groups VALUES (?) ON CONFLICT DO NOTHING", {request.groupId});
    Require(isNew, ErrorCode::AlreadyExists, "The group exists already");
    // The creator has to be a member, or nobody could pass LockAsMember to add the others.
    AddMember(call, request.groupId, call.player.id);
    // The new group is already in the count, so the 50th passes and the 51st is refused.
    call.RequireAtMost(kMaxGroupsToCreate, "groups", "SELECT COUNT(*) FROM shared_group_members WHERE player_id = ?",
                       call.player.id);
    return {request.groupId, {call.player.id}};
}

wire::SharedGroup GetSharedGroupData(const Call& call, const wire::GetSharedGroupData& request) {
    Require(call.sql.Number(kFindGroup, {request.groupId}), ErrorCode::NotFound, "No such group");
    wire::SharedGroup group{request.groupId, Members(call.sql, request.groupId)};
    // Settled before the list is cleared, since the loop below needs it too. Outsiders get the
    // public entries and no member ids.
    const bool isMember = std::ranges::count(group.members, call.player.id) > 0;
    if (!isMember) group.members.clear();
    const char* query = "SELECT name, value, is_public FROM shared_group_data WHERE group_id = ?";
    for (const Row& row : call.sql.Rows(3, query, {request.groupId})) {
        if (isMember || row[2].Number()) group.data[row[0].Text()] = row[1].Text();
    }
    return group;
}

void UpdateSharedGroupData(Call& call, const wire::UpdateSharedGroupData& request) {
    RequireStorable(request.data);
    LockAsMember(call, request.groupId);
    for (const auto& [key, value] : request.data) {
        // One `isPublic` holds for the whole request, and a key that exists takes on the new
        // visibility together with the new value.
        call.sql.Run(
            "INSERT INTO shared_group_data VALUES (?, ?, ?, ?) ON CONFLICT (group_id, name) "
            "DO UPDATE SET value = excluded.value, is_public = excluded.is_public",
            {request.groupId, key, value, request.isPublic});
    }
    call.RequireAtMost(kMaxDataEntries, "keys", "SELECT COUNT(*) FROM shared_group_data WHERE group_id = ?",
                       request.groupId);
}

void AddSharedGroupMembers(Call& call, const wire::AddSharedGroupMembers& request) {
    RequireInRange("The number of players", std::ssize(request.playerIds), 1, kMaxMembers);
    LockAsMember(call, request.groupId);
    // Players who are members already are passed over, so a list may overlap with the group.
    for (const std::string& playerId : request.playerIds) AddMember(call, request.groupId, playerId);
}

void RemoveSharedGroupMembers(Call& call, const wire::RemoveSharedGroupMembers& request) {
    const std::string& groupId = request.groupId;
    RequireInRange("The number of players", std::ssize(request.playerIds), 1, kMaxMembers);
    LockAsMember(call, groupId);
    // Membership was checked once, above, so a player may name themselves anywhere in the list and
    // the rest are still removed. An id that isn't in the group deletes nothing.
    for (const std::string& playerId : request.playerIds) {
        call.sql.Run("DELETE FROM shared_group_members WHERE group_id = ? AND player_id = ?", {groupId, playerId});
    }
    // A group without members could never be changed again, as only members may do so. Deleting
    // its row also frees the id for a new group.
    if (Members(call.sql, groupId).empty()) call.sql.Run("DELETE FROM shared_groups WHERE id = ?", {groupId});
}

wire::FunctionResult CreateSharedGroupServer(Call& call, const wire::CreateSharedGroupServer& request) {
    CreateSharedGroup(call, {request.groupIDAdd});
    // Added directly, since the caller has just become a member. Naming the caller here changes
    // nothing.
    AddMember(call, request.groupIDAdd, request.memberAddID);
    return {true, {"Created the group " + request.groupIDAdd}};
}

wire::FunctionResult AddSharedGroupMembersServer(Call& call, const wire::AddSharedGroupMembersServer& request) {
    // Takes the same path as the direct call, with its checks on membership and list size, so true
    // is answered only once those have passed.
    AddSharedGroupMembers(call, {request.groupIDAdd, request.backendIDsAdd});
    return {true, {"Added members to " + request.groupIDAdd}};
}

wire::FunctionResult RemoveSharedGroupMembersServer(Call& call, const wire::RemoveSharedGroupMembersServer& request) {
    RemoveSharedGroupMembers(call, {request.groupIDAdd, request.backendIDsAdd});
    return {true, {"Removed members from " + request.groupIDAdd}};
}

}  // namespace

void AddSharedGroupCalls(CallTable& table) {
    table.Add(CreateSharedGroup);
    table.Add(GetSharedGroupData);
    table.Add(UpdateSharedGroupData);
    table.Add(AddSharedGroupMembers);
    table.Add(RemoveSharedGroupMembers);
    table.Add(CreateSharedGroupServer);
    table.Add(AddSharedGroupMembersServer);
    table.Add(RemoveSharedGroupMembersServer);
}

}  // namespace mg::server
