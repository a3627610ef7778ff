#pragma once

// The places of platform services that the game is not connected to: deep links, social sign-in, the consent form
// and the key chain.

#include <string>

#include "core/events/CSingleton.h"

namespace mg {

class DeepLinkManager : public CSingleton<DeepLinkManager> {
public:
    // Marks the newsletter's reward as claimed; the gems themselves come from the backend.
    static Routine DelayGiveReward(std::string qParameter);

private:
    void Awake() override { KeepFirstInstance(); }
};

class FacebookManager : public CSingleton<FacebookManager> {
    void Awake() override;
};

class UmpManager : public Component {};

class KeyChain {
public:
    struct KeyChainData {
        std::string userId;
        std::string uuid;
    };

    static void LoadKeyChainID() {}
    static void SaveKeyChainID() {}
    static void DeleteKeyChainID() {}
};

}  // namespace mg
