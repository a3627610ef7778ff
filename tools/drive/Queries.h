#pragma once

// The answers to a script's queries, each one line of JSON.

#include <string>

namespace mg::drive {

std::string TextsJson();
std::string ButtonsJson();
std::string StatsJson();

}  // namespace mg::drive
