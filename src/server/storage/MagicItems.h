#pragma once

// A player's time-boost items.

#include <algorithm>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/storage/Sql.h"

namespace mg::server {

struct MagicItem {
    int kind = 0;
    std::int64_t held = 0;
    std::int64_t gained = 0;
    std::int64_t boostUntil = 0;

    std::int64_t SecondsLeft(UtcTime now) const { return std::max<std::int64_t>(boostUntil - Stamp(now), 0); }
};

// One record for each kind, in order.
std::vector<MagicItem> LoadMagicItems(Sql& sql, const std::string& playerId, int kinds);
void StoreMagicItem(Sql& sql, const std::string& playerId, const MagicItem& item);

}  // namespace mg::server
