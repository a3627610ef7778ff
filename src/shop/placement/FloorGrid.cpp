/*
 * Works out which cells an object covers and where its model stands, holding no state. A size and
 * a quarter turn become a range, which counts cells on both sides of the origin; the range becomes
 * a list of cells, from which the touch list is drawn. The model's pose starts from the same size
 * and turn, so both must follow one rule for turning.
 */
#include "shop/placement/FloorGrid.h"

namespace mg {
namespace {

// Both counts include the origin cell, which is listed once, on the positive side: (2, 3) gives
// -1, -2, 0, 1.
std::vector<int> Offsets(int positive, int negative) {
    std::vector<int> offsets;
    for (int step = 1; step < std::abs(negative); ++step) offsets.push_back(-step);
    for (int step = 0; step < positive; ++step) offsets.push_back(step);
    return offsets;
}

}  // namespace

Cell FloorGrid::CellAt(Vec3 world) {
    // Rounding down rather than towards zero keeps positions just outside the grid out of cell 0:
    // x = -0.2 gives -0.4 and so cell -1.
    return {FloorToInt(world.x / m_DistancePerCoordIndex), FloorToInt(world.z / m_DistancePerCoordIndex)};
}

// An object turns about the square at its origin: two cells a side, or one when it is one cell deep.
PlacedObjectRange FloorGrid::GetAreaRangeData(int orientationIndex, Int2 buildingSize) {
    const int width = buildingSize.x, depth = buildingSize.y;
    const int square = depth > 1 ? 2 : 1;
    // The origin cell is in both counts of an axis, hence the + 1. A length of 3 about a square of
    // 2 gives 2, and 2 + 2 - 1 covers 3 cells.
    const auto beyondSquare = [square](int length) { return length - square + 1; };
    switch (orientationIndex) {
        case 0: return {width, 1, depth, 1};
        case 1: return {square, beyondSquare(depth), width, 1};
        case 2: return {square, beyondSquare(width), square, beyondSquare(depth)};
        case 3: return {depth, 1, square, beyondSquare(width)};
        default: return {};
    }
}

CellList FloorGrid::GetCoveredAreaList(Cell startCoord, PlacedObjectRange range, bool isLocal) {
    const Cell origin = isLocal ? Cell(0) : startCoord;
    const std::vector<int> rows = Offsets(range.m_RangeYY, range.m_RangeYYN);
    CellList cells;
    for (const int column : Offsets(range.m_RangeXX, range.m_RangeXXN)) {
        for (const int row : rows) cells.push_back(origin + Cell(column, row));
    }
    return cells;
}

CellList FloorGrid::GetTouchExtraCoveredAreaList(const CellList& footprint, Int2 heightExtra) {
    if (heightExtra.x < 0 || heightExtra.y < 0) return {};
    const Cell behind(-1, 1);
    CellList cells;
    for (const Cell cell : footprint) {
        // Takes the next cell along the diagonal and one further out, not those between. Cell (3,
        // 3) with an extra of (2, 1) hides (2, 4) and (0, 5).
        for (const Cell hidden : {cell + behind, cell + behind + behind * heightExtra}) {
            if (!Contains(footprint, hidden)) cells.push_back(hidden);
        }
    }
    return cells;
}

ModelPose FloorGrid::GetModelPose(int orientationIndex, Int2 buildingSize) {
    // The turn swings the model about its corner, and the offset brings it back over its cells.
    // This must stay the same square as in GetAreaRangeData, or model and footprint drift apart.
    const float square = (buildingSize.y == 1 ? 1 : 2) * m_DistancePerCoordIndex;
    switch (orientationIndex) {
        case 1: return {{square, 0, 0}, Euler(0, -90, 0)};
        case 2: return {{square, 0, square}, Euler(0, 180, 0)};
        case 3: return {{0, 0, square}, Euler(0, 90, 0)};
        default: return {};
    }
}

}  // namespace mg
