#pragma once

// What makes a name good enough for a shop.

#include <algorithm>
#include <string_view>

namespace mg {

inline constexpr int kShortestName = 3;
inline constexpr int kLongestTypedName = 15;

inline bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t") == name.npos; }

inline bool IsTooShort(std::string_view name) {
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(name, startsCharacter) < kShortestName;
}

inline bool IsValidName(std::string_view name) { return name != "PlayerName" && !IsBlank(name) && !IsTooShort(name); }

// An account without a name is called "Name", which is valid but nobody's choice.
inline bool HasChosenName(std::string_view name) { return IsValidName(name) && name != "Name"; }

}  // namespace mg
