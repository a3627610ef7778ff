#pragma once

// Logging in, linking, and what the backend knows about an account. Times are seconds since 1970, UTC.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wire/Record.h"

namespace mg::wire {

inline constexpr std::string_view kAndroid = "android";
inline constexpr std::string_view kIPhone = "iphone";
inline constexpr std::string_view kPlayerEntityType = "player";

struct EntityKey {
    std::string id;
    std::string type;
    WIRE_RECORD(id, type);
};

struct Device {
    std::string platform;  // kAndroid or kIPhone
    std::string deviceId;
    WIRE_RECORD(platform, deviceId);
};

// An account of the platform's game service. The id and the credential must both be the same at every login.
struct GameServiceAccount {
    std::string platform;         // kAndroid or kIPhone
    std::string servicePlayerId;  // may be empty
    std::string credential;       // a secret of 16 characters or more
    WIRE_RECORD(platform, servicePlayerId, credential);
};

struct LoginResult {
    std::string playerId;
    EntityKey entity;
    std::string sessionToken;  // goes with every later call, as "Authorization: Bearer <token>"
    bool newlyCreated = false;
    WIRE_RECORD(playerId, entity, sessionToken, newlyCreated);
};

struct LoginWithCustomId {
    std::string customId;
    bool createAccount = false;
    WIRE_API(LoginWithCustomId, LoginResult, customId, createAccount);
};

struct LoginWithDevice {
    Device device;
    bool createAccount = false;
    WIRE_API(LoginWithDevice, LoginResult, device, createAccount);
};

struct LoginWithGameService {
    GameServiceAccount account;
    bool createAccount = false;
    WIRE_API(LoginWithGameService, LoginResult, account, createAccount);
};

struct LinkDevice {
    Device device;
    bool force = false;  // takes the device away from any other account
    WIRE_API(LinkDevice, Done, device, force);
};

struct LinkGameService {
    GameServiceAccount account;
    WIRE_API(LinkGameService, Done, account);
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;  // empty until the player has chosen one
    std::int64_t firstLogin = 0;
    std::int64_t lastLogin = 0;
    bool isDeviceLinked = false;
    WIRE_RECORD(playerId, displayName, firstLogin, lastLogin, isDeviceLinked);
};

// Device ids are stored hashed, so the caller names its device and learns whether that one is linked.
struct GetAccountInfo {
    std::optional<Device> device;
    WIRE_API(GetAccountInfo, AccountInfo, device);
};

// What anybody may know about a player.
struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    WIRE_RECORD(playerId, displayName);
};

struct GetPlayerProfile {
    std::string playerId;
    WIRE_API(GetPlayerProfile, PlayerProfile, playerId);
};

struct FindPlayer {
    std::string displayName;
    WIRE_API(FindPlayer, PlayerProfile, displayName);
};

struct UpdateDisplayName {
    std::string displayName;
    WIRE_API(UpdateDisplayName, Done, displayName);
};

struct PlayerData {
    std::map<std::string, std::string> data;
    WIRE_RECORD(data);
};

// Refused for any id but the caller's own. Keys without a value are left out of the answer.
struct GetReadOnlyData {
    std::string playerId;
    std::vector<std::string> keys;
    WIRE_API(GetReadOnlyData, PlayerData, playerId, keys);
};

struct SetUserData {
    std::map<std::string, std::string> data;
    WIRE_API(SetUserData, Done, data);
};

struct RemoveUserData {
    std::vector<std::string> keys;
    WIRE_API(RemoveUserData, Done, keys);
};

struct NewsItem {
    std::int64_t time = 0;
    std::string title;
    std::string body;
    WIRE_RECORD(time, title, body);
};

struct TitleNews {
    std::vector<NewsItem> news;  // newest first
    WIRE_RECORD(news);
};

struct GetTitleNews {
    WIRE_API(GetTitleNews, TitleNews);
};

}  // namespace mg::wire
