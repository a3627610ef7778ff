#pragma once

// Whether the game can be played from a save record: every kind is one that exists, and every number that is used as
// a position or a loop's bound is in range. Amounts are not judged, and lists may be short, since loading pads them.

#include <optional>
#include <string_view>

#include "core/player/CGameData.h"

namespace mg {

// The first thing that is wrong, or none.
std::optional<std::string_view> FindSaveProblem(const CGameData& record);

}  // namespace mg
