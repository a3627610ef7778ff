// The account: its name and age, what is linked to it, and the version check.

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/Credentials.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "online/services/OstrelAnalytic.h"
#include "wire/Functions.h"

namespace mg {
namespace {

using namespace std::chrono;

constexpr int kUserSegments = 4;
// Keeps a nonsensical time from the backend inside the range of DateTime.
constexpr std::int64_t kLatestStamp = 253'402'300'799;

// Clamps at both ends before converting: a stamp of -5 becomes 0, and one above kLatestStamp
// becomes kLatestStamp.
DateTime FromStamp(std::int64_t stamp) { return DateTime(seconds(Clamp<std::int64_t>(stamp, 0, kLatestStamp))); }

// Adds the hours, minutes and seconds of the first login and takes the remainder by four: 13:45:11
// gives 69, so segment 1. The date plays no part. As the first login does not move, a player stays
// in the same segment; changing kUserSegments would reshuffle existing players.
int UserSegmentOf(DateTime firstLogin) {
    const hh_mm_ss clock(floor<seconds>(firstLogin - floor<days>(firstLogin)));
    return static_cast<int>(clock.hours().count() + clock.minutes().count() + clock.seconds().count()) % kUserSegments;
}

void LinkDevice(const wire::Device& device, bool force) {
    Call(
        wire::LinkDevice{device, force},
        [](const wire::Done&) { Log::Message("This device is linked to the account"); },
        [](const wire::Error& error) {
            BackendClient::LogError(error);
            // The only failure that the player is asked about; the others end in the log.
            if (error.code != wire::ErrorCode::LinkedToAnotherAccount) return;
            CEventManager::QueueEvent(CBackendEvent_DeviceAlreadyLinkedPrompt());
        });
}

// The common end of the Google and Apple links. The sign-in method is recorded only on success, so
// a refused link leaves the stored road as it was.
void LinkGameService(const wire::GameServiceAccount& account) {
    if (!BackendLogin::PlayerLoginIsValid()) return;
    Call(
        wire::LinkGameService{account},
        [](const wire::Done&) {
            CEventManager::QueueEvent(CBackendEvent_LinkGameServiceCallback(true));
            BackendLogin::Backend_GetAccountInfo();
            SetSignInMethod(SignInMethod::GameService);
        },
        [](const wire::Error& error) {
            using enum wire::ErrorCode;
            BackendClient::LogError(error);
            CEventManager::QueueEvent(CBackendEvent_LinkGameServiceCallback(false));
            // These codes mean that a link already stands in the way, so a prompt follows the
            // failed callback. Other errors bring the callback alone.
            if (error.code == LinkedToAnotherAccount || error.code == AlreadyLinked ||
                error.code == LinkedAccountAlreadyClaimed) {
                CEventManager::QueueEvent(CBackendEvent_GameServiceAlreadyLinkedPrompt());
            }
        });
}

}  // namespace

void BackendLogin::Backend_GetAccountInfo() {
    // The device goes along with the request so that the answer can say whether it is linked,
    // which ApplyAccountInfo acts on.
    if (PlayerLoginIsValid()) Call(wire::GetAccountInfo{ThisDevice()}, ApplyAccountInfo);
}

void BackendLogin::ApplyAccountInfo(const wire::AccountInfo& info) {
    const DateTime firstLogin = FromStamp(info.firstLogin);
    CPlayerData::SetPlayerName(info.displayName);
    // Whole days from the first login to the last one, rounded down: 47 hours count as 1. The
    // device's clock is not consulted.
    GameInstance::m_PlayerAge = static_cast<int>(floor<days>(FromStamp(info.lastLogin) - firstLogin).count());
    GameInstance::m_FirstLoginDateTime = firstLogin;
    CPlayerData::m_UserSegmentIndex = UserSegmentOf(firstLogin);
    OstrelAnalytic::SetUserSegmentIndex(CPlayerData::m_UserSegmentIndex);
    CEventManager::QueueEvent(CBackendEvent_GetAccountInfoSuccess());
    // An identified device that is not yet linked is linked here without force, so one that
    // belongs to another account leads to a prompt and is not taken over.
    if (const auto device = ThisDevice(); device && !info.isDeviceLinked) LinkDevice(*device, false);
}

void BackendLogin::Backend_GetPlayerProfile(const std::string& backendID) {
    if (!PlayerLoginIsValid()) return;
    Call(wire::GetPlayerProfile{backendID}, [](const wire::PlayerProfile& profile) {
        CEventManager::QueueEvent(CBackendEvent_GetPlayerProfileSuccess(profile));
    });
}

void BackendLogin::UpdateUserDisplayName(const std::string& name) {
    const auto onError = [](const wire::Error& error) {
        CEventManager::QueueEvent(CBackendEvent_UpdateDisplayNameStatus(false, error));
    };
    if (!PlayerLoginIsValid()) {
        // Sends no request, yet the caller still gets its status event, with an error made here in
        // place of the server's.
        Instance()->After(0, [onError] { onError(wire::MakeError(wire::ErrorCode::NotLoggedIn, "Not logged in")); });
        return;
    }
    Call(
        wire::UpdateDisplayName{name},
        [](const wire::Done&) { CEventManager::QueueEvent(CBackendEvent_UpdateDisplayNameStatus(true, {})); }, onError);
}

void BackendLogin::GetGameVersion() {
    if (!PlayerLoginIsValid()) return;
    // Lowered before the request, so an earlier answer does not stand in for the one now awaited.
    m_FinishGetGameVersion = false;
    const bool isAndroid = Device::Get().Platform() == PlatformKind::Android;
    m_VersionRetry.Sent();
    Call(
        wire::GetGameVersion{isAndroid ? "1" : "0"},
        [](const wire::FunctionResult& result) {
            const auto text = result.Text();
            // An answer without a value counts as a failure, which leaves the step unfinished and
            // the resending to m_VersionRetry.
            if (!text) return m_VersionRetry.Failed();
            m_VersionRetry.Succeeded();
            // The step is finished for an outdated game too; the notice below does not hold up the
            // loading.
            m_FinishGetGameVersion = true;
            const float latest = ReadFloat(*text);
            const float installed = ReadFloat(Device::kApplicationVersion);
            CPlayerData::m_ServerGameVersion = RoundToInt(latest);
            // Versions are compared as plain decimal numbers: 1.2 installed against 1.3 queues the
            // notice, equal versions do not. The comparison uses the unrounded values, not the
            // whole number kept in CPlayerData. An installed version that does not read as
            // positive brings no notice.
            if (installed > 0 && latest > installed) {
                CEventManager::QueueEvent(CEventUI_GameVersionNotLatest(installed, latest, fmt::to_string(latest)));
            }
        },
        [](const wire::Error& error) {
            m_VersionRetry.Failed();
            BackendClient::LogError(error);
        });
}

void BackendLogin::Backend_LinkGameService(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    if (Device::Get().Platform() == PlatformKind::IPhone) return Backend_LinkApple(serverAuthCode, credentials);
    Backend_LinkGoogle(serverAuthCode, credentials);
}

// The credentials go unused, because a Google account is built from the code alone. The parameter
// keeps the signature equal to the Apple one.
void BackendLogin::Backend_LinkGoogle(const std::string& serverAuthCode, const ServerCredentials&) {
    LinkGameService(GoogleAccount(serverAuthCode));
}

void BackendLogin::Backend_LinkApple(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    LinkGameService(GameCenterAccount(serverAuthCode, credentials));
}

// Forced, in contrast to the link that ApplyAccountInfo makes. The platform is named by the
// caller's choice of method rather than detected.
void BackendLogin::ForceLinkAndroidDevice() { LinkDevice(DeviceOn(wire::kAndroid), true); }

void BackendLogin::ForceLinkIOSDevice() { LinkDevice(DeviceOn(wire::kIPhone), true); }

}  // namespace mg
