#pragma once

// The server's log, on standard error. Nothing that a client sent is ever written to it.

#include <string_view>

namespace mg::server {

void LogFailure(std::string_view message);

}  // namespace mg::server
