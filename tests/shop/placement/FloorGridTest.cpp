/*
 * Checks which cells a placed object covers after a turn, that its model lands on the same cells,
 * and which cells a tall object hides. Order matters only where whole lists are compared;
 * elsewhere a permutation is enough.
 */
#include <gtest/gtest.h>

#include "shop/placement/FloorGrid.h"

namespace mg {
namespace {

CellList Footprint(Cell origin, int orientation, Int2 size) {
    return FloorGrid::GetCoveredAreaList(origin, FloorGrid::GetAreaRangeData(orientation, size));
}

TEST(FloorGrid, FootprintsFollowTheTurn) {
    // Here first and last are inclusive corners relative to the origin. A 2 x 3 object at turn 1
    // spans x -1 to 1 and y 0 to 1, still six cells.
    const struct {
        Int2 size;
        int orientation;
        Cell first, last;
    } cases[] = {
        {{2, 3}, 0, {0, 0}, {1, 2}},  {{2, 3}, 1, {-1, 0}, {1, 1}}, {{2, 3}, 2, {0, -1}, {1, 1}},
        {{2, 3}, 3, {0, 0}, {2, 1}},  {{1, 2}, 1, {0, 0}, {1, 0}},  {{1, 2}, 2, {0, 0}, {1, 1}},
        {{1, 2}, 3, {0, 0}, {1, 1}},  {{3, 1}, 1, {0, 0}, {0, 2}},  {{3, 1}, 2, {-2, 0}, {0, 0}},
        {{3, 1}, 3, {0, -2}, {0, 0}},
    };
    const Cell origin(10, 10);
    for (const auto& [size, orientation, first, last] : cases) {
        CellList expected;
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) expected.push_back(origin + Cell(x, y));
        }
        EXPECT_TRUE(std::ranges::is_permutation(Footprint(origin, orientation, size), expected))
            << size.x << " x " << size.y << " at " << orientation;
    }
    // The order counts here as well, and the origin comes last.
    EXPECT_EQ(Footprint({5, 5}, 2, {3, 1}), (CellList{{4, 5}, {3, 5}, {5, 5}}));
    EXPECT_TRUE(Footprint(origin, 4, {2, 2}).empty());
}

TEST(FloorGrid, ATurnedModelStandsOnItsFootprint) {
    for (const Int2 size : {Int2(1, 1), Int2(3, 1), Int2(2, 2), Int2(5, 2), Int2(2, 3)}) {
        for (int orientation = 0; orientation < FloorGrid::kOrientationCount; ++orientation) {
            const ModelPose pose = FloorGrid::GetModelPose(orientation, size);
            CellList underModel;
            for (const Cell cell : Footprint({0, 0}, 0, size)) {
                // Cells are half a unit wide, so a quarter reaches the middle. A corner would not
                // do, as the turn can put it on the border of another cell.
                const Vec3 middle = FloorGrid::CornerOf(cell) + Vec3(0.25f, 0, 0.25f);
                underModel.push_back(FloorGrid::CellAt(pose.offset + pose.rotation * middle));
            }
            EXPECT_TRUE(std::ranges::is_permutation(underModel, Footprint({0, 0}, orientation, size)));
        }
    }
}

TEST(FloorGrid, TallObjectsHideTheCellsBehindThem) {
    const CellList footprint{{4, 4}, {4, 5}};
    // Hidden cells lie one down in x and one up in y for each step. With {0, 0} each cell gives
    // its first step twice and duplicates are kept; with {1, 1} cell (4, 4) gives (3, 5) and then
    // (2, 6).
    EXPECT_EQ(FloorGrid::GetTouchExtraCoveredAreaList(footprint, {0, 0}), (CellList{{3, 5}, {3, 5}, {3, 6}, {3, 6}}));
    EXPECT_EQ(FloorGrid::GetTouchExtraCoveredAreaList(footprint, {1, 1}), (CellList{{3, 5}, {2, 6}, {3, 6}, {2, 7}}));
    EXPECT_TRUE(FloorGrid::GetTouchExtraCoveredAreaList(footprint, {-1, -1}).empty());
}

}  // namespace
}  // namespace mg
