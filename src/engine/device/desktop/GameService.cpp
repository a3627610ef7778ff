/*
 * Plays the part of a game service on the desktop, with the player's identity and credentials
 * derived from one stored secret. SignIn loads that secret, and holding it is what being signed in
 * means, so SignOut only has to clear it. Progress is read from its file on construction, whoever
 * is signed in, and Report writes it back before the copy in memory changes. The descriptions come
 * from Define and are not stored.
 */
#include "engine/device/desktop/GameService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <array>
#include <span>

#include "engine/device/Secret.h"
#include "engine/storage/Json.h"
#include "engine/storage/StorageError.h"

namespace mg {

namespace {

constexpr double kComplete = 100;

// One value for each purpose, from none of which the secret or another one can be worked out.
std::array<unsigned char, crypto_generichash_BYTES> Derive(const std::string& secret, std::string_view purpose) {
    // The purpose goes into the hash, so "player:" and "salt:" before the same secret give
    // unrelated values. Changing this format or a purpose text would give existing players another
    // id or other credentials.
    const std::string input = fmt::format("{}:{}", purpose, secret);
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    return hash;
}

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Base64(std::span<const unsigned char> bytes) {
    // The macro's length counts the closing zero, up to which the returned string is read: 32
    // bytes need 44 characters and that zero, 45 in all.
    std::vector<char> text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL));
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
}

}  // namespace

GameService::GameService() {
    m_ProgressFile.Load([this](const Json& json) {
        for (const auto& [id, percentage] : json.Members()) m_Progress[id] = percentage.As<double>();
    });
}

DeviceError GameService::SignIn() {
    // Checked before NewSecret does so itself, because its runtime_error would pass the handler
    // below, which takes only a StorageError.
    if (sodium_init() < 0) return "The game service cannot start.";
    try {
        m_Secret = InstallSecret("game-service");
        return {};
    } catch (const StorageError& error) {
        return error.what();
    }
}

DeviceError GameService::SignInError() const { return IsSignedIn() ? DeviceError() : "The player is not signed in."; }

std::string GameService::PlayerId() const { return IsSignedIn() ? "G:" + Hex(Derive(m_Secret, "player")) : ""; }

DeviceResult<ServerCredentials> GameService::Credentials() const {
    if (!IsSignedIn()) return {.error = SignInError()};
    // The server credentials carry whole milliseconds, so the finer part of the clock is cut off
    // first.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow());
    return {{.serverAuthCode = Hex(Derive(m_Secret, "auth code")),
             .publicKeyUrl = "marrowgate:desktop",
             .salt = Base64(Derive(m_Secret, "salt")),
             .signature = Base64(Derive(m_Secret, "signature")),
             .timestamp = now.time_since_epoch().count()}};
}

double GameService::ProgressOf(const std::string& id) const {
    const auto found = m_Progress.find(id);
    return found == m_Progress.end() ? 0 : found->second;
}

// Progress only grows. With 40 stored, a report of 30 succeeds and changes nothing, while one of
// 130 is stored as 100.
DeviceError GameService::Report(const std::string& id, double percentage) {
    if (!IsSignedIn()) return SignInError();
    percentage = std::min(percentage, kComplete);
    // Written as a negation so that a NaN, for which every comparison is false, also ends here and
    // never reaches the file.
    if (!(percentage > ProgressOf(id))) return {};
    // The change is made to a copy, so a failed save leaves the old progress in memory and the
    // same report can be tried again.
    auto progress = m_Progress;
    progress[id] = percentage;
    if (!m_ProgressFile.Save(progress)) return "The achievement cannot be stored.";
    m_Progress = std::move(progress);
    return {};
}

DeviceResult<std::vector<Achievement>> GameService::Achievements() const {
    if (!IsSignedIn()) return {.error = SignInError()};
    // Achievements never reported are added at 0, while reported ones without a description stay
    // in. The map orders the result by id.
    auto progress = m_Progress;
    for (const auto& description : m_Descriptions) progress.try_emplace(description.id, 0);
    std::vector<Achievement> achievements;
    for (const auto& [id, percentage] : progress) achievements.push_back({id, percentage});
    return {achievements};
}

DeviceResult<std::vector<AchievementDescription>> GameService::Descriptions() const {
    if (!IsSignedIn()) return {.error = SignInError()};
    return {m_Descriptions};
}

// Unlike Achievements, this needs no signed-in player, keeps the order of the descriptions and
// leaves out progress that has none.
std::vector<AchievementRow> GameService::Rows() const {
    std::vector<AchievementRow> rows;
    for (const auto& description : m_Descriptions) {
        rows.push_back({description, {description.id, ProgressOf(description.id)}});
    }
    return rows;
}

}  // namespace mg
