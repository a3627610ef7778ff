#pragma once

// The operator's commands. They work straight on the database, whether or not a server is running on it.

#include <string>
#include <vector>

namespace mg::server {

class Backend;

// Returns what the command prints. Throws std::invalid_argument when it cannot be carried out as written.
std::string Operate(Backend& backend, const std::vector<std::string>& words);
// One line for each command.
std::string OperatorHelp();

}  // namespace mg::server
