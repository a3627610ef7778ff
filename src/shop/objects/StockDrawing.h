#pragma once

// Decides which goods stand in which slot of a shelf. Every type gets a slot while there are any, and one with much
// stock gets several, so that a shelf thins out as it sells. Goods keep their places from one refresh to the next.

#include <span>

#include "core/content/SavedRecords.h"

namespace mg {

class PlacedObjectShelfItemPackDisplayGrp;

void DrawStock(PlacedObjectShelfItemPackDisplayGrp& slots, std::span<const ShelfStockItem> stock, int maxCapacity);

}  // namespace mg
