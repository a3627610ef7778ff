#pragma once

// Player tags, friends and shared groups. The game itself only reads the player's own tags, at login. Nothing is sent
// without a login; an answer becomes an event record or a line of diagnostics, a failure CBackendEvent_DisplayError.

#include <string>

#include "core/events/CSingleton.h"

namespace mg {

class BackendFriendGroup : public CSingleton<BackendFriendGroup> {
public:
    using Text = const std::string&;

    // Answers with CBackendEvent_FriendSearchIDResult, empty when nobody has that name.
    static void Backend_GetAccountInfo(Text displayName);

    static void GetPlayerTags(Text backendID);
    // These two change the player's own tags.
    static void AddPlayerTagServerCall(Text tag);
    static void RemovePlayerTagServerCall(Text tag);

    static void AddFriendServerCall(Text requesterID, Text friendID);
    static void SetFriendTagServerCall(Text requesterID, Text friendID);
    static void RemoveFriendServerCall(Text requesterID, Text friendID);
    static void RemoveFriend(Text friendID);
    static void GetFriendsList();
    static void SetFriendTags(Text friendID, Text tag);
    static void AddFriendSuccess(Text friendID);

    static void CreateSharedGroup(Text groupID);
    static void AddSharedGroupMembers(Text groupID, Text backendID);
    static void UpdateSharedGroupData(Text groupID, Text key, Text value);
    // From the group that has the member's own id.
    static void RemoveSharedGroupMembers(Text backendID);
    static void GetSharedGroupData(Text groupID);
    static void CreateSharedGroupServer(Text groupID, Text joinerID);
    static void AddSharedGroupMembersServer(Text groupID, Text backendID);
    static void RemoveSharedGroupMembersServer(Text groupID, Text backendID);

    static void ExecuteCloudScript(Text scriptName);
};

}  // namespace mg
