#pragma once

// The answers to requests that carried a request id, kept so that a repeat of one gets the same answer and changes
// nothing. Each is stored in the transaction that carried its request out.

#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/storage/Sql.h"

namespace mg::server {

struct Outcome {
    std::string call;
    std::string answer;
};

std::optional<Outcome> LoadOutcome(Sql& sql, const std::string& playerId, const std::string& requestId);
void StoreOutcome(Sql& sql, const std::string& playerId, const std::string& requestId, const Outcome& outcome,
                  UtcTime now);
// A client gives up on a request long before this.
void EraseOldOutcomes(Sql& sql, UtcTime now);

}  // namespace mg::server
