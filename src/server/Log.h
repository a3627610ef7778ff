#pragma once

// The server's log, on standard error. Only failures go there: no requests, and so no secrets.

#include <string_view>

namespace mg::server {

void LogFailure(std::string_view message);

}  // namespace mg::server
