#pragma once

// Entity groups, with invitations and applications. No screen uses them; failures are only logged.

#include <map>
#include <set>
#include <string>

#include "core/events/CSingleton.h"
#include "wire/Accounts.h"

namespace mg {

class BackendGuild : public CSingleton<BackendGuild> {
public:
    static wire::EntityKey EntityKeyMaker(std::string id, std::string type) { return {std::move(id), std::move(type)}; }

    static void ListGroups();
    static void CreateGroup(const std::string& groupName);
    static void DeleteGroup(const std::string& groupID);
    // These two go on to accept at once, which the backend allows only to the group's administrator.
    static void InviteToGroup(const std::string& groupID, const wire::EntityKey& entity);
    static void ApplyToGroup(const std::string& groupID, const wire::EntityKey& entity);
    static void KickMember(const std::string& groupID, const wire::EntityKey& entity);
    static void AddMemberToGroup(const std::string& groupID, const wire::EntityKey& entity);

    // What this run has seen: memberships as (entity id, group id), and the groups' names.
    static inline std::set<std::pair<std::string, std::string>> EntityGroupPairs;
    static inline std::map<std::string, std::string> GroupNameById;
};

}  // namespace mg
