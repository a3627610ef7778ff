/*
 * Reads, writes and blends colours whose channels run from 0 to 1. Shades are made by mixing or
 * multiplying, and only ToHex limits the result to that range.
 */
#include "art/Colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mg::art {

std::optional<Colour> ParseHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" is refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return Rgb(hex);
}

std::string ToHex(Colour colour) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

Colour Mix(Colour from, Colour to, double amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount)};
}

Colour Multiply(Colour colour, Colour tint) { return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b}; }

Colour Lighter(Colour colour) { return Mix(colour, Rgb(0xFFFDF2), 0.42); }

// Warm colours darken towards red and the others towards blue, because plain grey makes yellow look dirty.
Colour Darker(Colour colour) {
    // Red that exceeds blue by 0.25 or more counts as fully warm.
    const double warmth = std::clamp((colour.r - colour.b) * 4, 0.0, 1.0);
    return Multiply(colour, Mix(Rgb(0xBCC2E0), Rgb(0xE0B8B8), warmth));
}

// The weights add up to 1, so white gives 1.
double Brightness(Colour colour) { return 0.35 * colour.r + 0.5 * colour.g + 0.15 * colour.b; }

}  // namespace mg::art
