/*
 * Keeps daily counts and gem balances within their limits as they change.
 */
#include "server/Player.h"

#include <algorithm>

namespace mg::server {

void DailyCount::Add(UtcTime now) {
    count = On(now) + 1;
    // If the clock steps back, the later day stays and counting continues, so no fresh day begins.
    day = std::max(day, DayOf(now));
}

std::int64_t Player::GrantGems(std::int64_t amount) {
    // With 999,990 gems, a grant of 20 adds and returns 9.
    const std::int64_t granted = std::min(amount, kMaxGems - gems);
    gems += granted;
    totalGems = std::min(totalGems + granted, kMaxCount);
    return granted;
}

bool Player::SpendGems(std::int64_t cost) {
    if (cost > gems) return false;
    gems -= cost;
    return true;
}

}  // namespace mg::server
