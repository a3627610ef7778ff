#pragma once

// The answers to a script's queries, each one line of JSON.

#include <string>

namespace mg::drive {

std::string TextsJson();
std::string ButtonsJson();
std::string StatsJson();

// The backend calls since this was last asked, or since RecordCalls.
std::string CallsJson();
void RecordCalls();

}  // namespace mg::drive
