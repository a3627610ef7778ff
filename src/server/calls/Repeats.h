#pragma once

// A spend or a reward whose answer was lost is asked again with the same request id. The player's row is locked while
// a handler runs, so two requests with one id run one after the other, and the second finds the first's answer.

#include <functional>
#include <string>
#include <string_view>

#include "server/calls/Call.h"

namespace mg::server {

// Refuses an id that no client makes.
void RequireRequestId(const std::string& requestId);

// The answer that `carryOut` gave to the first request with this id; it runs only for the first.
std::string AnswerOnce(Call& call, std::string_view name, const std::string& requestId,
                       const std::function<std::string()>& carryOut);

}  // namespace mg::server
