#include "server/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace mg::server {

void Require(bool holds, ErrorCode code, std::string_view message) {
    if (!holds) throw Refusal(code, message);
}

void RequireInRange(std::string_view field, std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value >= min && value <= max) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must be from {} to {}", field, min, max));
}

void RequireLength(std::string_view field, std::string_view text, int min, int max) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(text, startsCharacter);
    if (length >= min && length <= max) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must have {} to {} characters", field, min, max));
}

void RequireName(std::string_view field, std::string_view text, int min, int max) {
    RequireLength(field, text, min, max);
    const bool hasControl = std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (!hasControl && text.find_first_not_of(' ') != std::string_view::npos) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must be readable text", field));
}

}  // namespace mg::server
