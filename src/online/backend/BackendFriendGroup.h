#pragma once

// Player tags, friends and shared groups. The game itself only reads the player's own tags, at login.

#include <string>

#include "core/events/CSingleton.h"

namespace mg {

class BackendFriendGroup : public CSingleton<BackendFriendGroup> {
public:
    static void GetPlayerTags(const std::string& backendID);
    static void RemovePlayerTag(const std::string& tagName);

private:
    void Awake() override { KeepFirstInstance(); }
};

}  // namespace mg
