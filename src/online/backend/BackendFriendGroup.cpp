#include "online/backend/BackendFriendGroup.h"

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "online/client/Call.h"
#include "wire/Social.h"

namespace mg {

void BackendFriendGroup::GetPlayerTags(const std::string& backendID) {
    Call(wire::GetPlayerTags{backendID}, [backendID](const wire::PlayerTags& tags) {
        CEventManager::QueueEvent(CBackendEvent_GetPlayerTagsSuccess(backendID, tags));
    });
}

void BackendFriendGroup::RemovePlayerTag(const std::string& tagName) { Call(wire::RemovePlayerTagServerCall{tagName}); }

}  // namespace mg
