/*
 * Keeps the grid of floor cells and turns it into lists of points for a customer to follow.
 * RefreshNeighbourNode first marks the open cells and then links them, and the search walks along
 * these links from an entrance towards a goal. The ways outside come from walkways read from the
 * settings, joined to the entrance by two points in front of it. A search leaves marks on the
 * shared nodes while it runs and clears them at its end.
 */
#include "shop/pathfinding/PathfindingManager.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "engine/base/Random.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

// Cell (0, 0) stands for no cell, so it cannot serve as an entrance or as a place at a shelf.
constexpr Cell kNoCell{0, 0};

// Every customer comes by one of them, so a list without any stops the game here rather than at the first arrival.
std::vector<PathfindingOutsideShopPath> ReadWalkways(std::string_view setting) {
    const Json list = Settings::Field(setting);
    std::vector<PathfindingOutsideShopPath> walkways;
    for (const Json& points : list.Items()) walkways.emplace_back(points.As<std::vector<Vec2>>());
    if (walkways.empty()) list.Fail("needs at least one walkway");
    return walkways;
}

// Without a shelf to visit, a customer looks around a room, by preference at its far end.
Cell RandomCellIn(const UnlockableRoom& room) {
    constexpr float kFarEndStretch = 1.5f;
    const float x = Random::Range(static_cast<float>(room.m_GridX), static_cast<float>(room.m_GridEndX));
    // The range goes beyond the room, and the clamp below gathers the excess in the last row. For
    // rows 10 to 20, y is drawn from 10 to 30, so more than half of the draws end in row 19.
    const float y = Random::Range(static_cast<float>(room.m_GridY), std::nearbyint(room.m_GridEndY * kFarEndStretch));
    // The end coordinates lie one past the last cell, hence the - 1.
    return {std::min(ToInt(x), PathfindingManager::GetGridSizeX() - 1), std::min(ToInt(y), room.m_GridEndY - 1)};
}

// Keeps people from walking in single file: 0 or -1 cell.
float Scatter() { return static_cast<float>(Random::Range(-1, 1)); }

// One shift for all points moves the walkway as a whole and keeps its shape.
void AppendShifted(CoordList& path, const CoordList& points, Vec2 shift) {
    for (const Vec2 point : points) path.push_back(point + shift);
}

CoordList Approach(const PathfindingOutsideShopPath& walkway, Vec2 shift, Vec2 entrance) {
    CoordList path;
    AppendShifted(path, walkway.m_OutScreenToShopCoordList, shift);
    // For an entrance at (10, 0) the way ends with (10, -2) or (9, -2) and then (10, -1). The last
    // point has no scatter, so everyone lines up with the door.
    path.push_back(entrance + Vec2(Scatter(), -2));
    path.push_back(entrance + Vec2(0, -1));
    return path;
}

}  // namespace

void PathfindingManager::Build() {
    // The nodes link to each other by plain pointers into this list, so its size must not change
    // once they are linked.
    m_PathfindingNodeList.resize(m_GridSizeX * m_GridSizeY);
    for (int x = 0; x < m_GridSizeX; ++x) {
        for (int y = 0; y < m_GridSizeY; ++y) GetNodeBasedOnCoord(x, y)->Init(*this, x, y);
    }
    m_PathfindingOutsideShopPathList = ReadWalkways("m_PathfindingOutsideShopPathList");
    m_PathfindingVehicleToShopOutsideList = ReadWalkways("m_PathfindingVehicleToShopOutsideList");
}

PathfindingNode* PathfindingManager::GetNodeBasedOnCoord(int coordX, int coordY) {
    // Each coordinate is checked by itself, because a bad one can still give a valid index: (2,
    // 40) would be 120, which is cell (3, 0). Cell (3, 5) is 125.
    if (coordX < 0 || coordX >= m_GridSizeX || coordY < 0 || coordY >= m_GridSizeY) return nullptr;
    return &m_PathfindingNodeList[coordX * m_GridSizeY + coordY];
}

void PathfindingManager::RefreshNeighbourNode() {
    // All cells must be marked before the first is linked, since linking reads the marks of the
    // neighbours. The two calls at the end come once the links are new.
    FindOpenCells();
    for (PathfindingNode& node : m_PathfindingNodeList) node.FindNeighbourNode();
    UnlockableRoomManager::RefreshFrontRoomEntranceBlockCheck();
    ShopGameMode::OnRefreshNeighbourNode();
}

void PathfindingManager::FindOpenCells() {
    for (PathfindingNode& node : m_PathfindingNodeList) {
        const UnlockableRoom* room = UnlockableRoomManager::FindRoomUsingCoord(node.m_CoordX, node.m_CoordY);
        // Every mark is set afresh from the rooms, and only then do objects close their cells. The
        // other way round, occupied cells would be opened again.
        node.m_IsOpen = room && room->IsRoomUnlocked();
    }
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        if (!object->HasCollision()) continue;
        for (const Cell cell : object->GetCoordinateAreaList()) {
            // Parts of an object outside the grid are passed over.
            if (PathfindingNode* node = GetNodeBasedOnCoord(cell.x, cell.y)) node->m_IsOpen = false;
        }
    }
}

std::vector<PathfindingNode*> PathfindingManager::FindStartEndNodes() {
    const UnlockableRoom* room = UnlockableRoomManager::GetRandomUnlockedRoom();
    const UnlockableRoom* frontRoom = UnlockableRoomManager::GetRandomUnlockedFrontRoom();
    const Cell start = frontRoom ? frontRoom->GetRandomEntranceCoord() : kNoCell;
    // Covers both cases: no front room, and a front room that gives no free entrance.
    if (start == kNoCell) {
        Log::Message("No entrance is free");
        return {};
    }

    Cell goal = PlaceObjectManager::GetRandomAreaOfInterestCoord();
    if (goal == kNoCell || !GetNodeBasedOnCoord(goal.x, goal.y)) {
        Log::Message("No place to stand at a shelf; heading for a random room");
        goal = RandomCellIn(*room);
    }
    return Search(*GetNodeBasedOnCoord(start.x, start.y), *GetNodeBasedOnCoord(goal.x, goal.y));
}

std::vector<PathfindingNode*> PathfindingManager::Search(PathfindingNode& start, PathfindingNode& goal) const {
    std::vector<PathfindingNode*> path{&start};
    const PathfindingNode* previous = nullptr;
    // The limit ends a search that keeps wandering, so a path has at most 2001 nodes with its
    // start.
    for (int step = 0; step < kMaxSearchSteps; ++step) {
        PathfindingNode& current = *path.back();
        // A goal next to the current cell is taken at once, without scores or the rule against
        // going back. So a search whose start is also its goal steps to a neighbour and returns.
        if (std::ranges::count(current.m_ConnectedNodeList, &goal) > 0) {
            path.push_back(&goal);
            break;
        }
        if (current.m_ConnectedNodeList.empty()) Log::Message("No path");
        PathfindingNode* next = ChooseLink(current, previous, goal);
        // In a dead end the path so far is given back, and its last node is then not the goal. A
        // start without links gives a path of one node.
        if (!next) break;
        // Remembered on the node, so that a later visit must leave by another link and the search
        // cannot circle the same way forever.
        current.m_ChosenNodeList.push_back(next);
        path.push_back(next);
        previous = &current;
    }
    // The marks would otherwise bar these links to the next search.
    for (PathfindingNode* node : path) node->m_ChosenNodeList.clear();
    return path;
}

// The link that looks nearest to the goal, apart from the way back and those already taken; the first of equals.
PathfindingNode* PathfindingManager::ChooseLink(const PathfindingNode& from, const PathfindingNode* previous,
                                                const PathfindingNode& goal) const {
    PathfindingNode* best = nullptr;
    float bestScore = 0;
    for (PathfindingNode* link : from.m_ConnectedNodeList) {
        if (link == previous || std::ranges::count(from.m_ChosenNodeList, link) > 0) continue;
        // Counted along the two axes, so a diagonal step gains two cells. Towards (5, 5) from (2,
        // 2), the link to (3, 3) leaves 4 cells and the one to (3, 2) leaves 5.
        const int cells = std::abs(goal.m_CoordX - link->m_CoordX) + std::abs(goal.m_CoordY - link->m_CoordY);
        // The jitter is drawn for each link on each call. With a bias of 0.2 it can only turn
        // round a difference below 0.4.
        const float score =
            static_cast<float>(cells) * FloorGrid::m_DistancePerCoordIndex + Random::Range(-m_Bias, m_Bias);
        // The first allowed link is taken whatever its score, as the starting 0 is no real score.
        if (best && score >= bestScore) continue;
        best = link;
        bestScore = score;
    }
    return best;
}

CoordList PathfindingManager::GetInsideShopPathCoordList() {
    CoordList path;
    for (const PathfindingNode* node : FindStartEndNodes()) path.emplace_back(node->m_CoordX, node->m_CoordY);
    // A path A, B, C, D becomes A, B, C, D, C, B. The signed size matters: an empty path starts at
    // -2 and a single cell at -1, so neither enters the loop.
    for (auto back = std::ssize(path) - 2; back >= 1; --back) path.push_back(path[back]);
    return path;
}

const PathfindingOutsideShopPath& PathfindingManager::RandomWalkway() const {
    // The upper end is excluded, so each index is valid; Build has made sure that there is at
    // least one walkway.
    return m_PathfindingOutsideShopPathList.at(
        Random::Range(0, static_cast<int>(m_PathfindingOutsideShopPathList.size())));
}

CoordList PathfindingManager::GetOffscreenToShopEntranceCoordList(Vec2 shopEntranceCoord) const {
    const PathfindingOutsideShopPath& walkway = RandomWalkway();
    return Approach(walkway, Vec2{Scatter(), Scatter()}, shopEntranceCoord);
}

CoordList PathfindingManager::GetVehicleToShopEntranceCoordList(Vec2 shopEntranceCoord, int vehicleIndex) const {
    // The vehicle decides the walkway, and at() throws for an index without one. The scatter is
    // sideways only.
    return Approach(m_PathfindingVehicleToShopOutsideList.at(vehicleIndex), {Scatter(), 0}, shopEntranceCoord);
}

CoordList PathfindingManager::GetShopEntranceToOffscreenCoordList(Vec2 shopEntranceCoord) const {
    // The approach in reverse: straight out of the door first, then scattered, then along a
    // walkway drawn anew.
    CoordList path{shopEntranceCoord + Vec2(0, -1), shopEntranceCoord + Vec2(Scatter(), -2)};
    const PathfindingOutsideShopPath& walkway = RandomWalkway();
    AppendShifted(path, walkway.m_ShopToOutScreenCoordList, Vec2{Scatter(), Scatter()});
    return path;
}

}  // namespace mg
