#pragma once

// The save record as the bytes of a file, and as JSON for people and tools. Nothing here judges the values.

#include <optional>
#include <string>
#include <string_view>

#include "core/player/CGameData.h"

namespace mg {

// The library that files name as the home of our types. Reading accepts any.
inline constexpr std::string_view kLibraryName = "Marrowgate";

std::string EncodeSave(const CGameData& record, std::string_view libraryName = kLibraryName);
// Safe on any bytes. None, with the reason in `problem`, when they are not a save record.
std::optional<CGameData> DecodeSave(std::string_view bytes, std::string* problem = nullptr);

// One line: an object with the record's members in order, enumerations as numbers.
std::string SaveToJson(const CGameData& record);
// The live player state in the same form.
std::string PlayerStateToJson();

}  // namespace mg
