#pragma once

// The geometry of the shop floor: cells, footprints and quarter turns. The grid's corner is the world's origin, a
// cell's y runs along world z, and row 0 is the street side.

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "shop/placement/PlacedObjectRange.h"

namespace mg {

using Cell = Int2;
using CellList = std::vector<Cell>;

inline bool Contains(const CellList& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

// Where a model stands, from the corner of its origin cell, so that it fills its footprint.
struct ModelPose {
    Vec3 offset{0};
    Quat rotation = kNoRotation;
};

class FloorGrid {
public:
    // The side of a cell in world units.
    static constexpr float m_DistancePerCoordIndex = 0.5f;
    static constexpr int kOrientationCount = 4;

    static Cell CellAt(Vec3 world);
    static Vec3 CornerOf(Cell cell) { return Vec3(cell.x, 0, cell.y) * m_DistancePerCoordIndex; }

    // `buildingSize` is the width and depth in cells at orientation 0.
    static PlacedObjectRange GetAreaRangeData(int orientationIndex, Int2 buildingSize);
    // Column by column, in each the negative side first. With `isLocal`, as offsets from the origin cell.
    static CellList GetCoveredAreaList(Cell startCoord, PlacedObjectRange range, bool isLocal = false);
    // The cells that a tall object hides from a finger. A cell may be listed twice.
    static CellList GetTouchExtraCoveredAreaList(const CellList& footprint, Int2 heightExtra);
    static ModelPose GetModelPose(int orientationIndex, Int2 buildingSize);
};

}  // namespace mg
