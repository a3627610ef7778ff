#pragma once

// Entity groups: named groups with administrators, invitations and applications.

#include <string>
#include <vector>

#include "wire/Accounts.h"
#include "wire/Record.h"

namespace mg::wire {

inline constexpr std::string_view kAdminRole = "Administrators";
inline constexpr std::string_view kMemberRole = "Members";

// A group, with the caller's role in it.
struct Group {
    std::string groupId;
    std::string groupName;
    std::string role;
    WIRE_RECORD(groupId, groupName, role);
};

struct GroupList {
    std::vector<Group> groups;
    WIRE_RECORD(groups);
};

struct ListGroups {
    WIRE_API(ListGroups, GroupList);
};

// The caller becomes its administrator.
struct CreateGroup {
    std::string groupName;
    WIRE_API(CreateGroup, Group, groupName);
};

// For administrators.
struct DeleteGroup {
    std::string groupId;
    WIRE_API(DeleteGroup, Done, groupId);
};

// For administrators.
struct InviteToGroup {
    std::string groupId;
    EntityKey entity;
    WIRE_API(InviteToGroup, Done, groupId, entity);
};

// For the invited player, or an administrator.
struct AcceptGroupInvitation {
    std::string groupId;
    EntityKey entity;
    WIRE_API(AcceptGroupInvitation, Done, groupId, entity);
};

// Players apply only for themselves.
struct ApplyToGroup {
    std::string groupId;
    EntityKey entity;
    WIRE_API(ApplyToGroup, Done, groupId, entity);
};

// For administrators.
struct AcceptGroupApplication {
    std::string groupId;
    EntityKey entity;
    WIRE_API(AcceptGroupApplication, Done, groupId, entity);
};

// For administrators.
struct AddGroupMember {
    std::string groupId;
    EntityKey entity;
    WIRE_API(AddGroupMember, Done, groupId, entity);
};

// For administrators, or a member who leaves. An administrator cannot be removed.
struct RemoveGroupMember {
    std::string groupId;
    EntityKey entity;
    WIRE_API(RemoveGroupMember, Done, groupId, entity);
};

}  // namespace mg::wire
