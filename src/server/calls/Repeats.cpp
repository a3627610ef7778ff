/*
 * Gives a repeated request its stored answer instead of doing the work again, with ids kept apart
 * for each player.
 */
#include "server/calls/Repeats.h"

#include "server/storage/Outcomes.h"
#include "wire/Functions.h"

namespace mg::server {

void RequireRequestId(const std::string& requestId) {
    RequireLength("requestId", requestId, 1, wire::kMaxRequestIdLength);
}

std::string AnswerOnce(Call& call, std::string_view name, const std::string& requestId,
                       const std::function<std::string()>& carryOut) {
    RequireRequestId(requestId);
    if (auto earlier = LoadOutcome(call.sql, call.player.id, requestId)) {
        Require(earlier->call == name, ErrorCode::InvalidRequest, "That request id belongs to another call");
        return std::move(earlier->answer);
    }
    const Outcome outcome{std::string(name), carryOut()};
    // Reached only when `carryOut` returns, so work that threw leaves no outcome, and the same id
    // can be tried again.
    StoreOutcome(call.sql, call.player.id, requestId, outcome, call.now);
    return outcome.answer;
}

}  // namespace mg::server
