#pragma once

// Where the built-in player puts things, and which room it opens next.

#include <optional>

#include "core/content/ShelfData.h"
#include "shop/placement/FloorGrid.h"

namespace mg {
class UnlockableRoom;
}

namespace mg::drive {

Vec3 MiddleOf(Cell cell);

// The origin of a free place with an aisle all around, where the object neither hides another from a finger nor is
// hidden. A statue goes where it reaches the most shelves.
std::optional<Cell> FindPlaceFor(const ShelfData& kind);

// Of the locked rooms beside an open one, the nearest to the first room.
const UnlockableRoom* ChooseRoom();

}  // namespace mg::drive
