#pragma once

// Loading and storing accounts. Every change to what a player owns starts by locking the player's row, so the
// changes of one player happen one after another, whichever process makes them.

#include <optional>
#include <string>

#include "server/Player.h"
#include "server/storage/Sql.h"

namespace mg::server {

enum class Access { Read, Write };

std::optional<Player> LoadPlayer(Sql& sql, const std::string& id, Access access);
std::optional<Player> LoadPlayerOfSession(Sql& sql, const std::string& tokenHash, UtcTime now, Access access);
void InsertPlayer(Sql& sql, const Player& player);
// Writes the columns in which the two differ.
void StorePlayer(Sql& sql, const Player& before, const Player& after);

struct LoginCount {
    std::string playerId;
    std::int64_t earlierLogins;
};

// Counts a login of the identity's player, and locks the player. Nothing when no account has the identity.
std::optional<LoginCount> CountLogin(Sql& sql, const std::string& secretHash, UtcTime now);

// The same, and gives the player the session in the slot of that number, in one statement. PostgreSQL only. The
// player's id; nothing when no account has the identity.
std::optional<std::string> CountLoginAndOpenSession(Sql& sql, const std::string& secretHash, UtcTime now,
                                                    std::int64_t slots, const std::string& tokenHash,
                                                    UtcTime expiresAt);

// Removes the accounts whose deletion has fallen due, and the file addresses that have expired.
void EraseExpired(Sql& sql, UtcTime now);

}  // namespace mg::server
