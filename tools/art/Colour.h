// Colours, and the lighter and darker tones that the painter derives from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mg::art {

struct Colour {
    double r = 0, g = 0, b = 0;

    bool operator==(const Colour&) const = default;
};

constexpr Colour Rgb(unsigned hex) { return {(hex >> 16) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0}; }

inline constexpr Colour kInk = Rgb(0x2A2140);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);

// Reads "#rrggbb".
std::optional<Colour> ParseHex(std::string_view text);
std::string ToHex(Colour colour);

Colour Mix(Colour from, Colour to, double amount);
Colour Multiply(Colour colour, Colour tint);
Colour Lighter(Colour colour);
Colour Darker(Colour colour);
double Brightness(Colour colour);

}  // namespace mg::art
