/*
 * Checks input and throws a Refusal with an error code and a message for the client when a rule is
 * broken; a check that passes returns silently.
 */
#include "server/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace mg::server {
namespace {

// In UTF-8: what a terminal obeys (U+0000-001F, U+007F-009F), and what breaks or turns a line (U+2028-202E).
bool HasControl(std::string_view text) {
    // Tests the text from each byte onward. Comparison is by unsigned bytes, so a range of
    // characters can be matched by its first and its following character.
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text < " " || text.starts_with('\x7F')) return true;
        if (text >= "\u0080" && text < "\u00A0") return true;
        if (text >= "\u2028" && text < "\u202F") return true;
    }
    return false;
}

}  // namespace

void Require(bool holds, ErrorCode code, std::string_view message) {
    if (!holds) throw Refusal(code, message);
}

void RequireInRange(std::string_view field, std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value >= min && value <= max) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must be from {} to {}", field, min, max));
}

void RequireLength(std::string_view field, std::string_view text, int min, int max) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
    // counts as one character.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(text, startsCharacter);
    if (length >= min && length <= max) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must have {} to {} characters", field, min, max));
}

void RequireName(std::string_view field, std::string_view text, int min, int max) {
    RequireLength(field, text, min, max);
    // Empty text is refused here even where min is 0, because it has no character other than a
    // space.
    if (!HasControl(text) && text.find_first_not_of(' ') != std::string_view::npos) return;
    throw Refusal(ErrorCode::InvalidRequest, fmt::format("{} must be readable text", field));
}

}  // namespace mg::server
