/*
 * Sends requests about entity groups to the backend and mirrors confirmed outcomes in two static
 * containers, one of memberships and one of names. The methods return nothing; what follows an
 * answer happens in a success handler, so a refused request leaves both containers as they were.
 * Inviting and applying are chains of two requests, the second sent from the first one's handler.
 */
#include "online/backend/BackendGuild.h"

#include "online/client/Call.h"
#include "online/services/OstrelAnalytic.h"
#include "wire/Groups.h"

namespace mg {
namespace {

void OnSharedError(const wire::Error& error) { Log::Message("{}", error.Report()); }

// Joins a request to the shared error handler, so a caller supplies only what happens on success.
template <class Request>
void Send(const Request& request, OnBackendResult<Request> onResult) {
    Call(request, std::move(onResult), OnSharedError);
}

}  // namespace

void BackendGuild::ListGroups() {
    Send(wire::ListGroups{}, [](const wire::GroupList& list) {
        for (const wire::Group& group : list.groups) {
            GroupNameById[group.groupId] = group.groupName;
            Log::Message("{} {}", group.groupName, group.role);
        }
    });
}

void BackendGuild::CreateGroup(const std::string& groupName) {
    Send(wire::CreateGroup{groupName}, [](const wire::Group& group) {
        OstrelAnalytic::DebugLog("Group Created: " + group.groupName + " - " + group.groupId);
        GroupNameById[group.groupId] = group.groupName;
    });
}

void BackendGuild::DeleteGroup(const std::string& groupID) {
    Send(wire::DeleteGroup{groupID}, [groupID](const wire::Done&) {
        OstrelAnalytic::DebugLog("Group Deleted: " + groupID);
        // The set is ordered by entity id, so the members of one group need not be adjacent and
        // the whole set is scanned.
        std::erase_if(EntityGroupPairs, [&groupID](const auto& membership) { return membership.second == groupID; });
        GroupNameById.erase(groupID);
    });
}

void BackendGuild::InviteToGroup(const std::string& groupID, const wire::EntityKey& entity) {
    Send(wire::InviteToGroup{groupID, entity}, [=](const wire::Done&) {
        Log::Message("OnInvite");
        // Acceptance waits until the invitation is confirmed, and the pair is recorded only after
        // both. The captures are copies, because the caller's strings may be gone by then.
        Send(wire::AcceptGroupInvitation{groupID, entity}, [=](const wire::Done&) {
            Log::Message("Entity Added to Group: {} to {}", entity.id, groupID);
            EntityGroupPairs.emplace(entity.id, groupID);
        });
    });
}

void BackendGuild::ApplyToGroup(const std::string& groupID, const wire::EntityKey& entity) {
    Log::Message("ApplyToGroup {} {}", entity.type, entity.id);
    Send(wire::ApplyToGroup{groupID, entity}, [=](const wire::Done&) {
        Log::Message("OnApply {}", entity.id);
        Send(wire::AcceptGroupApplication{groupID, entity}, [=](const wire::Done&) {
            Log::Message("OnAcceptApplication");
            Log::Message("Entity Added to Group: {} to {}", entity.id, groupID);
        });
    });
}

void BackendGuild::KickMember(const std::string& groupID, const wire::EntityKey& entity) {
    Send(wire::RemoveGroupMember{groupID, entity}, [=](const wire::Done&) {
        OstrelAnalytic::DebugLog("Entity kicked from Group: " + entity.id + " to " + groupID);
        // Erasing a pair that is not held changes nothing, so a member this run never recorded
        // needs no check.
        EntityGroupPairs.erase({entity.id, groupID});
    });
}

void BackendGuild::AddMemberToGroup(const std::string& groupID, const wire::EntityKey& entity) {
    Log::Message("AddMemberToGroup {} {}", entity.type, entity.id);
    Send(wire::AddGroupMember{groupID, entity}, [](const wire::Done&) { Log::Message("OnAddMemberToGroup"); });
}

}  // namespace mg
