#pragma once

// The records that pass between the game and the device.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Time.h"

namespace mg {

MG_ENUM(PlatformKind, Other, Android, IPhone);

// Why an operation failed; empty when it did not.
using DeviceError = std::optional<std::string>;

template <class T>
struct DeviceResult {
    T value{};
    DeviceError error;
};

enum class AuthStatus { NotAvailable, SigningIn, SignedIn };

// Proves to a backend who the signed-in player is. Never log it.
struct ServerCredentials {
    // Android.
    std::string serverAuthCode;
    // iPhone, together with the local player's id. Salt and signature are in Base64.
    std::string publicKeyUrl;
    std::string salt;
    std::string signature;
    std::int64_t timestamp = 0;
};

struct AchievementDescription {
    std::string id;
    std::string title;
    std::string description;
};

struct Achievement {
    std::string id;
    double percentage = 0;

    bool IsCompleted() const { return percentage >= 100; }
};

// One line of the achievements view.
struct AchievementRow {
    AchievementDescription description;
    Achievement progress;
};

MG_ENUM(NotificationPermission, NotDetermined, Denied, Authorized);

struct NotificationOptions {
    bool alert = true;
    bool badge = true;
    bool sound = true;
    bool showPrePermissionDialog = true;
};

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    std::int64_t afterSeconds = 0;
    bool repeats = false;
    // Set by the device.
    DateTime due;
};

struct RewardedAd {
    std::string unitId;
};

}  // namespace mg
