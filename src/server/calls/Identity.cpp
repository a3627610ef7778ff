/*
 * Turns each way of logging in into a kind and a hash, and keeps the table that maps such hashes
 * to players. The factories check the input and build the identity; the other methods then look
 * up, count, insert or delete rows by what it holds.
 */
#include "server/calls/Identity.h"

#include <fmt/format.h>

#include "server/Refusal.h"
#include "server/Secrets.h"

namespace mg::server {
namespace {

constexpr int kMinCredentialLength = 16;
constexpr int kMaxSecretLength = 1024;

void RequirePlatform(const std::string& platform) {
    Require(platform == wire::kAndroid || platform == wire::kIPhone, ErrorCode::InvalidRequest, "No such platform");
}

}  // namespace

// The kind is part of the hashed text, so the same secret under two kinds gives two identities.
// m_Kind must stay declared before m_Hash, which reads it.
Identity::Identity(std::string kind, std::string_view secret)
    : m_Kind(std::move(kind)), m_Hash(Hash(fmt::format("{}\n{}", m_Kind, secret))) {}

Identity Identity::OfCustomId(const std::string& customId) {
    RequireLength("customId", customId, 1, kMaxSecretLength);
    return {"custom id", customId};
}

Identity Identity::Of(const wire::Device& device) {
    RequirePlatform(device.platform);
    RequireLength("deviceId", device.deviceId, 1, kMaxSecretLength);
    return {device.platform + " device", device.deviceId};
}

Identity Identity::Of(const wire::GameServiceAccount& account) {
    RequirePlatform(account.platform);
    RequireLength("credential", account.credential, kMinCredentialLength, kMaxSecretLength);
    // Hashing the service's id first keeps the boundary clear: "ab" with "c..." cannot pass for
    // "a" with "bc...".
    return {account.platform + " game service", Hash(account.servicePlayerId) + account.credential};
}

std::optional<std::string> Identity::Owner(Sql& sql) const {
    return sql.Text("SELECT player_id FROM identities WHERE secret_hash = ?", {m_Hash});
}

std::int64_t Identity::CountAlike(Sql& sql, const std::string& playerId) const {
    return sql.Number("SELECT COUNT(*) FROM identities WHERE player_id = ? AND kind = ?", {playerId, m_Kind});
}

bool Identity::Claim(Sql& sql, const std::string& playerId) const {
    return sql.Run("INSERT INTO identities VALUES (?, ?, ?) ON CONFLICT DO NOTHING", {m_Hash, m_Kind, playerId}) > 0;
}

void Identity::Release(Sql& sql) const { sql.Run("DELETE FROM identities WHERE secret_hash = ?", {m_Hash}); }

}  // namespace mg::server
