#pragma once

// How a call is turned down. The exception undoes the call's transaction and becomes its answer.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/Error.h"

namespace mg::server {

using wire::ErrorCode;

struct Refusal : std::runtime_error {
    Refusal(ErrorCode code, std::string_view message) : std::runtime_error(std::string(message)), code(code) {}
    ErrorCode code;
};

void Require(bool holds, ErrorCode code, std::string_view message);
void RequireInRange(std::string_view field, std::int64_t value, std::int64_t min, std::int64_t max);
// Counts characters, not bytes.
void RequireLength(std::string_view field, std::string_view text, int min, int max);
// A name that others will read: of that length, not blank, and without control characters.
void RequireName(std::string_view field, std::string_view text, int min, int max);

}  // namespace mg::server
