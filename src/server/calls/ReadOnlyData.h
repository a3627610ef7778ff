#pragma once

// The values of a player that only the server writes, under the keys by which the game asks for them.

#include <map>
#include <string>

#include "server/calls/Call.h"

namespace mg::server {

std::map<std::string, std::string> ReadOnlyData(const Call& call);

}  // namespace mg::server
