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
// Locks the player.
std::optional<Player> LoadPlayerOfIdentity(Sql& sql, const std::string& secretHash);
void InsertPlayer(Sql& sql, const Player& player);
void StorePlayer(Sql& sql, const Player& player);

// Removes the accounts whose deletion has fallen due, and the file addresses that have expired.
void EraseExpired(Sql& sql, UtcTime now);

}  // namespace mg::server
