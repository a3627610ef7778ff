/*
 * Wraps backend answers as events, one type for each kind of answer, so that listeners can pick
 * them by type. Each record owns its payload: the constructor takes it by value and moves it into
 * the field. Most records have no success flag; where there is one, it has to be read before the
 * payload.
 */
#pragma once

// The records that carry the backend's own results and errors: login, account, leaderboard, friends and groups.

#include <optional>
#include <string>

#include "core/events/CEvent.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"
#include "wire/Accounts.h"
#include "wire/Error.h"
#include "wire/Leaderboard.h"
#include "wire/Social.h"

namespace mg {

// Tells the listener of a leaderboard answer which board it belongs to.
MG_ENUM(ELeaderboardType, GlobalPoint);

struct CBackendEvent_LoginSuccess : CEvent {
    // Explicit, so a bare login result never turns into an event by accident. A caller that passes
    // a temporary pays for no copy.
    explicit CBackendEvent_LoginSuccess(wire::LoginResult result) : m_Result(std::move(result)) {}
    wire::LoginResult m_Result;
};

// Built just like CBackendEvent_DisplayError; only the type tells a failed login from an error
// meant for display.
struct CBackendEvent_LoginFailed : CEvent {
    explicit CBackendEvent_LoginFailed(wire::Error error) : m_Error(std::move(error)) {}
    wire::Error m_Error;
};

struct CBackendEvent_DisplayError : CEvent {
    explicit CBackendEvent_DisplayError(wire::Error error) : m_Error(std::move(error)) {}
    wire::Error m_Error;
};

// One record for both outcomes. The constructor does not tie the flag to the error, so test
// m_Error before reading it, even after a failure.
struct CBackendEvent_UpdateDisplayNameStatus : CEvent {
    CBackendEvent_UpdateDisplayNameStatus(bool isSuccess, std::optional<wire::Error> error)
        : m_IsSuccess(isSuccess), m_Error(std::move(error)) {}
    bool m_IsSuccess;
    std::optional<wire::Error> m_Error;
};

struct CBackendEvent_GetPlayerProfileSuccess : CEvent {
    explicit CBackendEvent_GetPlayerProfileSuccess(wire::PlayerProfile playerProfile)
        : m_PlayerProfile(std::move(playerProfile)) {}
    wire::PlayerProfile m_PlayerProfile;
};

// The ID travels beside the tags so that a listener can tell which answer it has received.
struct CBackendEvent_GetPlayerTagsSuccess : CEvent {
    CBackendEvent_GetPlayerTagsSuccess(std::string backendID, wire::PlayerTags result)
        : m_BackendID(std::move(backendID)), m_Result(std::move(result)) {}
    std::string m_BackendID;
    wire::PlayerTags m_Result;
};

// Reports failure as well as success. m_Result is a plain value that exists in both cases, so its
// presence says nothing about the outcome; only m_IsSuccess does.
struct CBackendEvent_GetOtherUserReadOnlyDataCallback : CEvent {
    CBackendEvent_GetOtherUserReadOnlyDataCallback(bool isSuccess, std::string backendID, wire::PlayerData result,
                                                   Handle<Node> caller)
        : m_IsSuccess(isSuccess),
          m_BackendID(std::move(backendID)),
          m_Result(std::move(result)),
          m_Caller(std::move(caller)) {}
    bool m_IsSuccess;
    std::string m_BackendID;
    wire::PlayerData m_Result;
    // A handle rather than a plain pointer, since the node may be gone by the time the answer
    // arrives.
    Handle<Node> m_Caller;
};

struct CBackendEvent_GetNewsUpdate : CEvent {
    // The parameter has a longer name because the field is called `result`, without the prefix
    // used elsewhere.
    explicit CBackendEvent_GetNewsUpdate(wire::TitleNews resultValue) : result(std::move(resultValue)) {}
    wire::TitleNews result;
};

// Despite its name this can report a failure, in m_IsSuccess. The board is optional, so check that
// it is there before using it.
struct CBackendEvent_GetLeaderboardSuccess : CEvent {
    CBackendEvent_GetLeaderboardSuccess(ELeaderboardType leaderboardType, bool isSuccess,
                                        std::optional<wire::Leaderboard> getLeaderboardResult)
        : m_LeaderboardType(leaderboardType),
          m_IsSuccess(isSuccess),
          m_GetLeaderboardResult(std::move(getLeaderboardResult)) {}
    ELeaderboardType m_LeaderboardType;
    bool m_IsSuccess;
    std::optional<wire::Leaderboard> m_GetLeaderboardResult;
};

// Carries only the ID, not the changed list; a full list has its own record,
// CBackendEvent_GetFriendListSuccess.
struct CBackendEvent_AddFriendSuccess : CEvent {
    explicit CBackendEvent_AddFriendSuccess(std::string backendID) : m_BackendID(std::move(backendID)) {}
    std::string m_BackendID;
};

struct CBackendEvent_RemoveFriendSuccess : CEvent {
    explicit CBackendEvent_RemoveFriendSuccess(std::string backendID) : m_BackendID(std::move(backendID)) {}
    std::string m_BackendID;
};

struct CBackendEvent_GetFriendListSuccess : CEvent {
    explicit CBackendEvent_GetFriendListSuccess(wire::FriendList friendListResult)
        : m_FriendListResult(std::move(friendListResult)) {}
    wire::FriendList m_FriendListResult;
};

struct CBackendEvent_FriendSearchIDResult : CEvent {
    // Both arguments are strings, so swapping them still compiles: the ID comes first, then the
    // display name.
    CBackendEvent_FriendSearchIDResult(std::string backendID, std::string displayName)
        : m_BackendID(std::move(backendID)), m_DisplayName(std::move(displayName)) {}
    std::string m_BackendID;
    std::string m_DisplayName;
};

// Has the same fields as CBackendEvent_GetSharedGroupDataSuccess; the separate type lets a
// listener tell a new group from one that was read.
struct CBackendEvent_CreateSharedGroupSuccess : CEvent {
    CBackendEvent_CreateSharedGroupSuccess(std::string groupDataID, wire::SharedGroup result)
        : m_GroupDataID(std::move(groupDataID)), m_Result(std::move(result)) {}
    std::string m_GroupDataID;
    wire::SharedGroup m_Result;
};

struct CBackendEvent_GetSharedGroupDataSuccess : CEvent {
    // The group's ID comes first here too, ahead of the data it names.
    CBackendEvent_GetSharedGroupDataSuccess(std::string groupDataID, wire::SharedGroup result)
        : m_GroupDataID(std::move(groupDataID)), m_Result(std::move(result)) {}
    std::string m_GroupDataID;
    wire::SharedGroup m_Result;
};

}  // namespace mg
