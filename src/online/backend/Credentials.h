#pragma once

// How this installation proves itself to the backend. Nothing returned here may be logged.

#include <optional>

#include "engine/device/DeviceTypes.h"
#include "wire/Accounts.h"

namespace mg {

// The setting m_CustomLoginID. While that has its built-in value, which every copy of the game shares, a secret of
// this installation is appended.
std::string CustomLoginID();

wire::Device DeviceOn(std::string_view platform);
// None unless the platform is a phone.
std::optional<wire::Device> ThisDevice();

wire::GameServiceAccount GoogleAccount(const std::string& serverAuthCode);
wire::GameServiceAccount GameCenterAccount(const std::string& playerId, const ServerCredentials& credentials);

}  // namespace mg
