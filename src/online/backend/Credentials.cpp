/*
 * Builds the identities this installation can sign in with: a custom id, a device id tagged with a
 * platform, or a game service account.
 */
#include "online/backend/Credentials.h"

#include "core/content/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Secret.h"

namespace mg {

std::string CustomLoginID() {
    const auto id = Settings::Get<std::string>("m_CustomLoginID");
    // Only an unchanged setting gets the secret; a value that differs from the default is returned
    // exactly as it was set.
    return id == Settings::Default("m_CustomLoginID").As<std::string>() ? id + InstallSecret("login") : id;
}

wire::Device DeviceOn(std::string_view platform) { return {std::string(platform), Device::Get().UniqueIdentifier()}; }

std::optional<wire::Device> ThisDevice() {
    const PlatformKind platform = Device::Get().Platform();
    if (platform == PlatformKind::Other) return {};
    return DeviceOn(platform == PlatformKind::Android ? wire::kAndroid : wire::kIPhone);
}

wire::GameServiceAccount GoogleAccount(const std::string& serverAuthCode) {
    // The player id stays empty: the auth code alone fills the field that holds the signature for
    // Game Center.
    return {std::string(wire::kAndroid), {}, serverAuthCode};
}

wire::GameServiceAccount GameCenterAccount(const std::string& playerId, const ServerCredentials& credentials) {
    return {std::string(wire::kIPhone), playerId, credentials.signature};
}

}  // namespace mg
