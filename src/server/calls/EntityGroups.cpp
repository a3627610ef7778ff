// Entity groups. The founder is the administrator; everybody else is invited, has applied, or is a member.

#include "server/Secrets.h"
#include "server/calls/CallTable.h"
#include "wire/Groups.h"

namespace mg::server {
namespace {

// Counts every row of the group, so invitations and applications take up places as well as
// members.
constexpr int kMaxPlayersPerGroup = 200;
constexpr int kMaxGroupsFounded = 20;

constexpr std::string_view kInvited = "invited";
constexpr std::string_view kApplied = "applied";
constexpr std::string_view kMember = "member";

// Locks the group, and returns its administrator.
std::string LockGroup(Call& call, const std::string& groupId) {
    const auto admin = call.sql.Text(call.sql.Locking("SELECT admin_id FROM entity_groups WHERE id = ?"), {groupId});
    Require(admin.has_value(), ErrorCode::NotFound, "No such group");
    return *admin;
}

// Takes the id that LockGroup returned, so the group is already locked when this is decided.
void RequireAdmin(const Call& call, const std::string& adminId) {
    Require(call.player.id == adminId, ErrorCode::NotAllowed, "Only the group's administrator may do that");
}

// One player's place in one group, which stays locked.
class Seat {
public:
    // The group is locked while the members are initialised, before the entity's type is checked,
    // so an unknown group is refused first. The seat keeps a reference to the call and must not
    // outlive it.
    Seat(Call& call, const std::string& groupId, const wire::EntityKey& entity)
        : m_Call(call), m_GroupId(groupId), m_PlayerId(entity.id), m_AdminId(LockGroup(call, groupId)) {
        Require(entity.type == wire::kPlayerEntityType, ErrorCode::InvalidRequest, "Only players can be members");
    }

    void ForAdmin() const { RequireAdmin(m_Call, m_AdminId); }
    void ForAdminOrSelf() const {
        if (m_PlayerId != m_Call.player.id) ForAdmin();
    }
    bool IsAdmin() const { return m_PlayerId == m_AdminId; }

    // A player without a row yields an empty optional, which equals no standing, so the answer is
    // false.
    bool Is(std::string_view standing) const {
        return m_Call.sql.Text("SELECT standing FROM entity_group_members WHERE group_id = ? AND player_id = ?",
                               {m_GroupId, m_PlayerId}) == standing;
    }

    // Gives the player this standing, whether or not there was a row before. An invitation can
    // thus turn into an application, or the reverse, but a member is refused and cannot be set
    // back to either.
    void Become(std::string_view standing) const {
        m_Call.RequirePlayerExists(m_PlayerId);
        Require(!Is(kMember), ErrorCode::AlreadyExists, "The player is a member already");
        m_Call.sql.Run(
            "INSERT INTO entity_group_members VALUES (?, ?, ?) ON CONFLICT (group_id, player_id) "
            "DO UPDATE SET standing = excluded.standing",
            {m_GroupId, m_PlayerId, standing});
        // Counted after the insert, so the 200th player stands and the 201st is refused, which
        // undoes the row. Replacing a standing leaves the count as it was.
        m_Call.RequireAtMost(kMaxPlayersPerGroup, "players in a group",
                             "SELECT COUNT(*) FROM entity_group_members WHERE group_id = ?", m_GroupId);
    }

    // False when the player had no place there.
    bool Vacate() const {
        return m_Call.sql.Run("DELETE FROM entity_group_members WHERE group_id = ? AND player_id = ?",
                              {m_GroupId, m_PlayerId}) > 0;
    }

private:
    Call& m_Call;
    std::string m_GroupId;
    std::string m_PlayerId;
    std::string m_AdminId;
};

// Lists only groups where the caller is a member; invitations and applications do not appear. The
// role is worked out by comparing the administrator's id with the caller's.
wire::GroupList ListGroups(const Call& call, const wire::ListGroups&) {
    const char* query =
        "SELECT id, name, admin_id FROM entity_group_members JOIN entity_groups ON id = group_id "
        "WHERE player_id = ? AND standing = ? ORDER BY name";
    wire::GroupList list;
    for (const Row& row : call.sql.Rows(3, query, {call.player.id, kMember})) {
        const std::string role(row[2].Text() == call.player.id ? wire::kAdminRole : wire::kMemberRole);
        list.groups.push_back({row[0].Text(), row[1].Text(), role});
    }
    return list;
}

wire::Group CreateGroup(Call& call, const wire::CreateGroup& request) {
    RequireName("groupName", request.groupName, 1, kMaxNameLength);
    const std::string groupId = NewId();
    const bool isNew = call.sql.Run("INSERT INTO entity_groups VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                                    {groupId, request.groupName, call.player.id});
    Require(isNew, ErrorCode::AlreadyExists, "A group of that name exists already");
    // The new group is already in the count, so a player can found 20, and the 21st is undone.
    call.RequireAtMost(kMaxGroupsFounded, "groups", "SELECT COUNT(*) FROM entity_groups WHERE admin_id = ?",
                       call.player.id);
    // The group's row must exist by now, because Seat looks it up and locks it. Without a member
    // row of their own, founders would not find the group in ListGroups.
    Seat(call, groupId, {call.player.id, std::string(wire::kPlayerEntityType)}).Become(kMember);
    return {groupId, request.groupName, std::string(wire::kAdminRole)};
}

void DeleteGroup(Call& call, const wire::DeleteGroup& request) {
    RequireAdmin(call, LockGroup(call, request.groupId));
    call.sql.Run("DELETE FROM entity_groups WHERE id = ?", {request.groupId});
}

void InviteToGroup(Call& call, const wire::InviteToGroup& request) {
    const Seat seat(call, request.groupId, request.entity);
    seat.ForAdmin();
    seat.Become(kInvited);
}

// The invited player or the administrator may accept. The standing is checked first, because
// Become alone would admit a player who was never invited.
void AcceptGroupInvitation(Call& call, const wire::AcceptGroupInvitation& request) {
    const Seat seat(call, request.groupId, request.entity);
    seat.ForAdminOrSelf();
    Require(seat.Is(kInvited), ErrorCode::NotFound, "No such invitation");
    seat.Become(kMember);
}

void ApplyToGroup(Call& call, const wire::ApplyToGroup& request) {
    // Players can apply only for themselves; not even the administrator may do it for them.
    call.RequireOwnId(request.entity.id);
    Seat(call, request.groupId, request.entity).Become(kApplied);
}

void AcceptGroupApplication(Call& call, const wire::AcceptGroupApplication& request) {
    const Seat seat(call, request.groupId, request.entity);
    seat.ForAdmin();
    Require(seat.Is(kApplied), ErrorCode::NotFound, "No such application");
    seat.Become(kMember);
}

// Needs no earlier invitation or application; if there is one, its row becomes the membership.
void AddGroupMember(Call& call, const wire::AddGroupMember& request) {
    const Seat seat(call, request.groupId, request.entity);
    seat.ForAdmin();
    seat.Become(kMember);
}

// Vacate removes a row of any standing, so this also declines an invitation or withdraws an
// application. The administrator's own seat is refused, which keeps the administrator among the
// members.
void RemoveGroupMember(Call& call, const wire::RemoveGroupMember& request) {
    const Seat seat(call, request.groupId, request.entity);
    seat.ForAdminOrSelf();
    Require(!seat.IsAdmin(), ErrorCode::NotAllowed, "The administrator cannot leave the group");
    Require(seat.Vacate(), ErrorCode::NotFound, "No such member");
}

}  // namespace

void AddEntityGroupCalls(CallTable& table) {
    table.Add(ListGroups);
    table.Add(CreateGroup);
    table.Add(DeleteGroup);
    table.Add(InviteToGroup);
    table.Add(AcceptGroupInvitation);
    table.Add(ApplyToGroup);
    table.Add(AcceptGroupApplication);
    table.Add(AddGroupMember);
    table.Add(RemoveGroupMember);
}

}  // namespace mg::server
