#pragma once

// A purchase in gems or coins, as data, so that PostgreSQL can check the balance, charge it and keep the answer for
// the request id in one statement, where a call that runs a handler takes four round trips or more.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Player.h"
#include "server/storage/Sql.h"

namespace mg::server {

struct Purchase {
    std::string_view call;
    std::optional<std::string> requestId;
    bool offered = true;  // false when there is no such offer: then it is refused
    std::int64_t gems = 0;
    std::int64_t coins = 0;
    std::int64_t coinsGained = 0;
    // The encoded answers when it is paid and when it is refused.
    std::string paid;
    std::string refused;
};

// Charges the player if the purchase is offered and affordable, and returns the answer.
std::string Buy(Player& player, const Purchase& purchase);

// The same for the owner of the session token, as one PostgreSQL statement that is a transaction of its own; a repeat
// of a request id then reads the answer kept for it. Nothing when it cannot tell the answer: when the id was taken but
// its answer is no longer kept, and it has then changed nothing. Throws Refusal when nobody has the token or the id
// belongs to another call.
std::optional<std::string> BuyInOneStatement(Sql& sql, const std::string& tokenHash, UtcTime now,
                                             const Purchase& purchase);

}  // namespace mg::server
