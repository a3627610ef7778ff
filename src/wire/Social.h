#pragma once

// Player tags, friends and shared groups.

#include <map>
#include <string>
#include <vector>

#include "wire/Functions.h"
#include "wire/Record.h"

namespace mg::wire {

struct PlayerTags {
    std::string playerId;
    std::vector<std::string> tags;
    WIRE_RECORD(playerId, tags);
};

// Refused for any id but the caller's own.
struct GetPlayerTags {
    std::string playerId;
    WIRE_API(GetPlayerTags, PlayerTags, playerId);
};

struct AddPlayerTagServerCall {
    std::string playerTagName;
    WIRE_SCRIPT(AddPlayerTagServerCall, playerTagName);
};

struct RemovePlayerTagServerCall {
    std::string playerTagName;
    WIRE_SCRIPT(RemovePlayerTagServerCall, playerTagName);
};

struct Friend {
    std::string playerId;
    std::string displayName;
    std::string tag;
    WIRE_RECORD(playerId, displayName, tag);
};

struct FriendList {
    std::vector<Friend> friends;
    WIRE_RECORD(friends);
};

struct GetFriendsList {
    WIRE_API(GetFriendsList, FriendList);
};

// The requester must be the caller, here and in the next two.
struct AddFriendServerCall {
    std::string requesterBackendID;
    std::string friendBackendID;
    WIRE_SCRIPT(AddFriendServerCall, requesterBackendID, friendBackendID);
};

// Tags the friend "confirmed" when each has added the other, and "pending" otherwise.
struct SetFriendTagsServerCall {
    std::string requesterBackendID;
    std::string friendBackendID;
    WIRE_SCRIPT(SetFriendTagsServerCall, requesterBackendID, friendBackendID);
};

// Ends the friendship on both sides.
struct RemoveFriendServerCall {
    std::string requesterBackendID;
    std::string friendBackendID;
    WIRE_SCRIPT(RemoveFriendServerCall, requesterBackendID, friendBackendID);
};

// Takes the friend off the caller's list only.
struct RemoveFriend {
    std::string friendId;
    WIRE_API(RemoveFriend, Done, friendId);
};

struct SetFriendTags {
    std::string friendId;
    std::string tag;
    WIRE_API(SetFriendTags, Done, friendId, tag);
};

// Only members see the member list and the entries that are not public.
struct SharedGroup {
    std::string groupId;
    std::vector<std::string> members;
    std::map<std::string, std::string> data;
    WIRE_RECORD(groupId, members, data);
};

struct CreateSharedGroup {
    std::string groupId;
    WIRE_API(CreateSharedGroup, SharedGroup, groupId);
};

struct GetSharedGroupData {
    std::string groupId;
    WIRE_API(GetSharedGroupData, SharedGroup, groupId);
};

struct UpdateSharedGroupData {
    std::string groupId;
    std::map<std::string, std::string> data;
    bool isPublic = false;
    WIRE_API(UpdateSharedGroupData, Done, groupId, data, isPublic);
};

struct AddSharedGroupMembers {
    std::string groupId;
    std::vector<std::string> playerIds;
    WIRE_API(AddSharedGroupMembers, Done, groupId, playerIds);
};

// A group ends with its last member.
struct RemoveSharedGroupMembers {
    std::string groupId;
    std::vector<std::string> playerIds;
    WIRE_API(RemoveSharedGroupMembers, Done, groupId, playerIds);
};

struct CreateSharedGroupServer {
    std::string groupIDAdd;
    std::string memberAddID;
    WIRE_SCRIPT(CreateSharedGroupServer, groupIDAdd, memberAddID);
};

struct AddSharedGroupMembersServer {
    std::string groupIDAdd;
    std::vector<std::string> backendIDsAdd;
    WIRE_SCRIPT(AddSharedGroupMembersServer, groupIDAdd, backendIDsAdd);
};

struct RemoveSharedGroupMembersServer {
    std::string groupIDAdd;
    std::vector<std::string> backendIDsAdd;
    WIRE_SCRIPT(RemoveSharedGroupMembersServer, groupIDAdd, backendIDsAdd);
};

}  // namespace mg::wire
