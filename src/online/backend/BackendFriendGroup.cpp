/*
 * Sends social requests to the backend and turns the answers into queued events or diagnostic
 * lines. Nearly every method builds a wire request and gives it to Send with a handler from
 * Announce, Print or PrintLogs, or one of its own. The class holds no state: what an answer needs
 * to know about its request is captured in the handler. Those captures are copies, because Text is
 * a reference and the caller's string may be gone when the answer comes.
 */
#include "online/backend/BackendFriendGroup.h"

#include <algorithm>
#include <cctype>

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "online/backend/BackendLogin.h"
#include "online/client/Call.h"
#include "online/services/OstrelAnalytic.h"
#include "wire/Functions.h"
#include "wire/Social.h"

namespace mg {
namespace {

// The handler Send uses when a method names none. AddFriendFailed queues the same event but writes
// to Log instead.
void RequestFailed(const wire::Error& error) {
    OstrelAnalytic::DebugLog(error.message);
    CEventManager::QueueEvent(CBackendEvent_DisplayError(error));
}

void AddFriendFailed(const wire::Error& error) {
    Log::Message("AddFriendFailed");
    Log::Message("{}", error.message);
    CEventManager::QueueEvent(CBackendEvent_DisplayError(error));
}

void PrintLogs(const wire::FunctionResult& result) {
    for (const std::string& line : result.logs) OstrelAnalytic::DebugPrint(line);
}

template <class Request>
void Send(const Request& request, OnBackendResult<Request> onResult, OnBackendError onError = RequestFailed) {
    // Without a valid login neither handler runs, so a caller that waits for an event gets no
    // answer at all, not even an error.
    if (BackendLogin::PlayerLoginIsValid()) Call(request, std::move(onResult), std::move(onError));
}

// A record about `id`, with the result if the record carries one.
template <class Record, class Result>
Record MakeRecord(const std::string& id, const Result& result) {
    // Chosen at compile time: a record whose constructor takes an id and this result gets both,
    // any other gets the id alone. The branch not taken is discarded, so records of either shape
    // compile.
    if constexpr (std::constructible_from<Record, std::string, Result>) {
        return Record(id, result);
    } else {
        return Record(id);
    }
}

// A handler that queues such a record.
template <class Record>
auto Announce(const std::string& id) {
    // The result type is left open, so the same handler fits whatever answer the request has. The
    // id is copied into it.
    return [id]<class Result>(const Result& result) {
        // Only function results carry server logs; they are printed before the event is queued.
        if constexpr (std::same_as<Result, wire::FunctionResult>) PrintLogs(result);
        CEventManager::QueueEvent(MakeRecord<Record>(id, result));
    };
}

auto Print(std::string line) {
    // Fits requests answered by wire::Done, which need no more than a note. The line is composed
    // when the request is made, so for friend 42 "Tagged 42" is ready before the answer comes.
    return [line = std::move(line)](const wire::Done&) { OstrelAnalytic::DebugPrint(line); };
}

}  // namespace

void BackendFriendGroup::Backend_GetAccountInfo(Text displayName) {
    Send(
        wire::FindPlayer{displayName},
        [](const wire::PlayerProfile& found) {
            Log::Message("Got friend search account info:");
            Log::Message("Name :{}", found.displayName);
            Log::Message("ID : {}", found.playerId);
            CEventManager::QueueEvent(CBackendEvent_FriendSearchIDResult(found.playerId, found.displayName));
        },
        [](const wire::Error& error) {
            OstrelAnalytic::DebugLog("Got error retrieving user data:" + error.Report());
            // Any failure, not just an unknown name, gives this empty result in place of an error
            // event, so a search that was sent ends with the same kind of record either way.
            CEventManager::QueueEvent(CBackendEvent_FriendSearchIDResult("", ""));
        });
}

void BackendFriendGroup::GetPlayerTags(Text backendID) {
    Send(wire::GetPlayerTags{backendID}, Announce<CBackendEvent_GetPlayerTagsSuccess>(backendID));
}

void BackendFriendGroup::AddPlayerTagServerCall(Text tag) { Send(wire::AddPlayerTagServerCall{tag}, PrintLogs); }

void BackendFriendGroup::RemovePlayerTagServerCall(Text tag) { Send(wire::RemovePlayerTagServerCall{tag}, PrintLogs); }

void BackendFriendGroup::AddFriendServerCall(Text requesterID, Text friendID) {
    // Written out instead of using Announce because these server lines go to Log and not to
    // OstrelAnalytic.
    const auto onAdded = [friendID](const wire::FunctionResult& result) {
        for (const std::string& line : result.logs) Log::Message("{}", line);
        CEventManager::QueueEvent(CBackendEvent_AddFriendSuccess(friendID));
    };
    Send(wire::AddFriendServerCall{requesterID, friendID}, onAdded, AddFriendFailed);
}

void BackendFriendGroup::SetFriendTagServerCall(Text requesterID, Text friendID) {
    // Success queues the same record type as adding a friend, so a listener cannot tell the two
    // apart by type.
    Send(wire::SetFriendTagsServerCall{requesterID, friendID}, Announce<CBackendEvent_AddFriendSuccess>(friendID),
         AddFriendFailed);
}

void BackendFriendGroup::RemoveFriendServerCall(Text requesterID, Text friendID) {
    Send(wire::RemoveFriendServerCall{requesterID, friendID}, Announce<CBackendEvent_RemoveFriendSuccess>(friendID));
}

void BackendFriendGroup::RemoveFriend(Text friendID) {
    // The same record as for RemoveFriendServerCall, so one listener serves both ways of removing.
    Send(wire::RemoveFriend{friendID}, Announce<CBackendEvent_RemoveFriendSuccess>(friendID));
}

void BackendFriendGroup::GetFriendsList() {
    Send(wire::GetFriendsList{}, [](const wire::FriendList& friends) {
        CEventManager::QueueEvent(CBackendEvent_GetFriendListSuccess(friends));
    });
}

void BackendFriendGroup::SetFriendTags(Text friendID, Text tag) {
    Send(wire::SetFriendTags{friendID, tag}, Print("Tagged " + friendID));
}

// Sends nothing: it only queues the record that a successful add would, and so works without a
// login.
void BackendFriendGroup::AddFriendSuccess(Text friendID) {
    Log::Message("AddFriendSuccess");
    CEventManager::QueueEvent(CBackendEvent_AddFriendSuccess(friendID));
}

void BackendFriendGroup::CreateSharedGroup(Text groupID) {
    Send(wire::CreateSharedGroup{groupID}, Announce<CBackendEvent_CreateSharedGroupSuccess>(groupID));
}

void BackendFriendGroup::AddSharedGroupMembers(Text groupID, Text backendID) {
    // The request takes a list, but each call here adds a single member.
    Send(wire::AddSharedGroupMembers{groupID, {backendID}}, Print("Added" + backendID));
}

void BackendFriendGroup::UpdateSharedGroupData(Text groupID, Text key, Text value) {
    Send(wire::UpdateSharedGroupData{groupID, {{key, value}}, true}, Print("Updated group data" + key + value));
}

void BackendFriendGroup::RemoveSharedGroupMembers(Text backendID) {
    // A failure is only printed here; unlike the default handler, this one queues no error event.
    Send(wire::RemoveSharedGroupMembers{backendID, {backendID}}, Print("remove"),
         [](const wire::Error& error) { OstrelAnalytic::DebugPrint(error.message); });
}

void BackendFriendGroup::GetSharedGroupData(Text groupID) {
    Send(wire::GetSharedGroupData{groupID}, Announce<CBackendEvent_GetSharedGroupDataSuccess>(groupID));
}

void BackendFriendGroup::CreateSharedGroupServer(Text groupID, Text joinerID) {
    Send(wire::CreateSharedGroupServer{groupID, joinerID}, PrintLogs);
}

void BackendFriendGroup::AddSharedGroupMembersServer(Text groupID, Text backendID) {
    Send(wire::AddSharedGroupMembersServer{groupID, {backendID}}, PrintLogs);
}

void BackendFriendGroup::RemoveSharedGroupMembersServer(Text groupID, Text backendID) {
    Send(wire::RemoveSharedGroupMembersServer{groupID, {backendID}}, PrintLogs);
}

void BackendFriendGroup::ExecuteCloudScript(Text scriptName) {
    // This call goes to BackendClient directly and not through Send, so it has to check the login
    // itself.
    if (!BackendLogin::PlayerLoginIsValid()) return;
    // The name becomes part of the address.
    if (!std::ranges::all_of(scriptName, [](unsigned char letter) { return std::isalnum(letter); })) {
        // A name such as "a/b" or "a.b" stops here and is reported like a failed call, with
        // nothing posted. The letters are taken as unsigned char because std::isalnum is undefined
        // for other negative values.
        return AddFriendFailed(wire::MakeError(wire::ErrorCode::UnknownCall, "That is no script's name"));
    }
    const auto onResult = [](const wire::FunctionResult& result) {
        PrintLogs(result);
        // The text is optional; a result without one prints an empty line.
        OstrelAnalytic::DebugPrint(result.Text().value_or(""));
    };
    // Post takes one handler for the raw answer, and ReadAnswer makes it from the typed success
    // and error handlers.
    BackendClient::Post(scriptName, wire::PathOf(wire::Route::Script, scriptName), R"({"inputValue":"YOUR NAME"})",
                        ReadAnswer<wire::FunctionResult>(onResult, AddFriendFailed));
}

}  // namespace mg
