#pragma once

// A way into an account: a custom id, a device or a game-service account, known only by the hash of its secret.

#include <optional>
#include <string>

#include "server/storage/Sql.h"
#include "wire/Accounts.h"

namespace mg::server {

class Identity {
public:
    // Each refuses a value that cannot be such a secret.
    static Identity OfCustomId(const std::string& customId);
    static Identity Of(const wire::Device& device);
    static Identity Of(const wire::GameServiceAccount& account);

    const std::string& SecretHash() const { return m_Hash; }
    std::optional<std::string> Owner(Sql& sql) const;
    // How many identities of this one's kind the player has.
    std::int64_t CountAlike(Sql& sql, const std::string& playerId) const;
    // False when it has an owner already.
    bool Claim(Sql& sql, const std::string& playerId) const;
    void Release(Sql& sql) const;

private:
    Identity(std::string kind, std::string_view secret);

    std::string m_Kind;
    std::string m_Hash;
};

}  // namespace mg::server
