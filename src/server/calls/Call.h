#pragma once

// What a handler works with, and the checks that several handlers share.

#include <map>
#include <string>

#include "server/Economy.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/storage/Sql.h"

namespace mg::server {

struct Call {
    Sql& sql;
    const Economy& economy;
    UtcTime now;
    // The owner of the session token. What a handler changes here is stored with the rest of its transaction.
    Player player;

    void RequireOwnId(const std::string& playerId) const;
    void RequirePlayerExists(const std::string& playerId) const;
    // Refuses when the query, given the key, counts more than the limit. Called after adding, it undoes the addition.
    void RequireAtMost(int limit, std::string_view what, std::string_view countQuery, const std::string& key) const;
};

inline constexpr int kMaxNameLength = 64;
inline constexpr int kMaxDataEntries = 50;

// Checks the keys and values that a client wants stored.
void RequireStorable(const std::map<std::string, std::string>& data);

}  // namespace mg::server
