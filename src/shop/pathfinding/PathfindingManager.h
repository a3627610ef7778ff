#pragma once

// Knows which floor cells can be walked, and makes up the pieces of a customer's visit. The search is greedy and a
// little random on purpose: customers wander towards a shelf, and now and then never get there.

#include <vector>

#include "core/events/CSingleton.h"
#include "shop/pathfinding/PathfindingNode.h"
#include "shop/pathfinding/PathfindingOutsideShopPath.h"

namespace mg {

class UnlockableRoom;

class PathfindingManager : public CSingleton<PathfindingManager> {
public:
    static constexpr int kMaxSearchSteps = 2000;

    static int GetGridSizeX() { return m_GridSizeX; }
    static int GetGridSizeY() { return m_GridSizeY; }

    // After every change of the layout or the rooms.
    void RefreshNeighbourNode();
    // Null outside the grid.
    PathfindingNode* GetNodeBasedOnCoord(int coordX, int coordY);

    // From a random entrance towards a random shelf; empty when every entrance is blocked.
    std::vector<PathfindingNode*> FindStartEndNodes();
    // Ends at the goal only if it finds it.
    std::vector<PathfindingNode*> Search(PathfindingNode& start, PathfindingNode& goal) const;

    // There, and back to the cell after the entrance.
    CoordList GetInsideShopPathCoordList();
    CoordList GetOffscreenToShopEntranceCoordList(Vec2 shopEntranceCoord) const;
    CoordList GetVehicleToShopEntranceCoordList(Vec2 shopEntranceCoord, int vehicleIndex) const;
    CoordList GetShopEntranceToOffscreenCoordList(Vec2 shopEntranceCoord) const;

    // Half the width of the jitter on each link's score, in world units.
    float m_Bias = 0.2f;

private:
    void Build() override;

    void FindOpenCells();
    PathfindingNode* ChooseLink(const PathfindingNode& from, const PathfindingNode* previous,
                                const PathfindingNode& goal) const;
    const PathfindingOutsideShopPath& RandomWalkway() const;

    static constexpr int m_GridSizeX = 40, m_GridSizeY = 40;

    // Column by column.
    std::vector<PathfindingNode> m_PathfindingNodeList;
    std::vector<PathfindingOutsideShopPath> m_PathfindingOutsideShopPathList;
    std::vector<PathfindingOutsideShopPath> m_PathfindingVehicleToShopOutsideList;
};

}  // namespace mg
