/*
 * Checks the links between cells, the search over them and the walks customers take through the
 * shop. The first two tests open the whole 40 by 40 grid except for one cell, so their expected
 * results can be worked out by hand. The last two use a prepared shop and ask for complete walks
 * from an entrance.
 */
#include "core/player/CPlayerData.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"
#include "shop/customers/CustomerManager.h"
#include "shop/pathfinding/PathfindingManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

using testing::ElementsAre;

class PathfindingTest : public PlayTest {
protected:
    static PathfindingManager& Paths() { return *PathfindingManager::Instance(); }
    static PathfindingNode& At(int x, int y) { return *Paths().GetNodeBasedOnCoord(x, y); }

    static CellList Cells(const std::vector<PathfindingNode*>& nodes) {
        CellList cells;
        for (const PathfindingNode* node : nodes) cells.emplace_back(node->m_CoordX, node->m_CoordY);
        return cells;
    }

    static void OpenAllBut(const CellList& closed) {
        // All cells get their state before any is linked, since a cell's links depend on which
        // neighbours are open. Index 206 is cell (5, 6).
        for (int i = 0; i < 1600; ++i) At(i / 40, i % 40).m_IsOpen = !Contains(closed, {i / 40, i % 40});
        for (int i = 0; i < 1600; ++i) At(i / 40, i % 40).FindNeighbourNode();
    }
};

TEST_F(PathfindingTest, LinksSidesBeforeCornersAndCutsNoCorner) {
    Start(kSkipTutorial);
    OpenAllBut({{5, 6}});
    EXPECT_THAT(Cells(At(0, 0).m_ConnectedNodeList), ElementsAre(Cell(1, 0), Cell(0, 1), Cell(1, 1)));
    // Closing (5, 6) also costs (5, 5) the corners (4, 6) and (6, 6), because those steps would
    // cut past the closed cell.
    EXPECT_THAT(Cells(At(5, 5).m_ConnectedNodeList),
                ElementsAre(Cell(6, 5), Cell(4, 5), Cell(5, 4), Cell(6, 4), Cell(4, 4)));
    EXPECT_TRUE(At(5, 6).m_ConnectedNodeList.empty());
}

TEST_F(PathfindingTest, TakesTheEarlierOfEqualLinksAndGivesUpOnAClosedGoal) {
    Start(kSkipTutorial);
    OpenAllBut({{5, 6}});
    Paths().m_Bias = 0;
    for (int repeat = 0; repeat < 2; ++repeat) {
        // Going round by x = 4 is just as long; (6, 5) wins because it is linked first.
        EXPECT_THAT(Cells(Paths().Search(At(5, 5), At(5, 8))),
                    ElementsAre(Cell(5, 5), Cell(6, 5), Cell(6, 6), Cell(6, 7), Cell(5, 8)));
    }
    // A failed search still returns a route, so success shows only in its last cell. The extra one
    // in the limit is the start.
    const auto lost = Paths().Search(At(5, 5), At(5, 6));
    EXPECT_NE(lost.back(), &At(5, 6));
    EXPECT_LE(lost.size(), PathfindingManager::kMaxSearchSteps + 1u);
}

TEST_F(PathfindingTest, WalksFromAnEntranceThereAndBackOverFreeFloorOnly) {
    Start(kSkipTutorial);
    PrepareShop(*m_Driver, ShopSize::Middling);
    EXPECT_FALSE(At(33, 6).m_IsOpen) << "under the main counter";
    EXPECT_FALSE(At(5, 35).m_IsOpen) << "in a locked room";
    for (int walk = 0; walk < 200; ++walk) {
        const CoordList path = Paths().GetInsideShopPathCoordList();
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front().y, 0);
        for (std::size_t i = 1; i < path.size(); ++i) {
            // The way back repeats the way out and stops one point short of the start: with 8
            // points, 1 pairs with 7 and 4 with itself.
            ASSERT_EQ(path[i], path[path.size() - i]);
            ASSERT_TRUE(At(ToInt(path[i].x), ToInt(path[i].y)).m_IsOpen);
            // A diagonal step is about 1.41 long, a skipped cell at least 2.
            ASSERT_LT(glm::distance(path[i], path[i - 1]), 1.5f);
        }
    }
}

TEST_F(PathfindingTest, WithEveryEntranceBlockedCustomersStrollPast) {
    Start(kSkipTutorial);
    FillPlayerState(ShopSize::Small);
    // The two small shelves and the table, side by side across the doorway.
    for (int i = 0; i < 3; ++i) {
        PlacedObjectData& shelf = CPlayerData::m_PlacedObjectDataList[3 + i];
        shelf.m_CurrentCoordinateX = 32 + 2 * i;
        shelf.m_CurrentCoordinateY = 0;
    }
    RebuildShop(*m_Driver);
    EXPECT_TRUE(Paths().GetInsideShopPathCoordList().empty());

    // With no path inside, those who arrive must keep leaving, or the count would climb.
    CustomerManager::Instance()->CustomerEnterShop();
    Play("wait 300");
    EXPECT_LT(CustomerManager::Instance()->GetCustomerCount(), CPlayerData::m_TotalCustomerCount / 2);
}

}  // namespace
}  // namespace mg
