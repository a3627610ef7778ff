#pragma once

// A player's tags: free labels, set by the player or the operator. They grant nothing.

#include <string>
#include <vector>

#include "server/calls/Call.h"

namespace mg::server {

std::vector<std::string> Tags(const Call& call);
void AddTag(Call& call, const std::string& tag);
void RemoveTag(Call& call, const std::string& tag);

}  // namespace mg::server
