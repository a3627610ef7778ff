/*
 * Chooses where a new object goes and which room to open next, by reading the floor and changing
 * nothing. FindPlaceFor goes through the cells of the unlocked rooms, drops those where the object
 * does not fit and keeps the one with the highest Appeal. ChooseRoom takes the nearest locked
 * neighbour of an open room. Both measure from the first active room, so that list must not be
 * empty.
 */
#include "drive/player/FloorPlan.h"

#include <set>

#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg::drive {
namespace {

// The rows along the street stay clear for the doors.
constexpr int kFirstRow = 2;
// A shelf in a statue's reach is worth walking this many cells further for.
constexpr float kShelfInReach = 100;

class CellSet {
public:
    void Add(const CellList& cells) {
        for (const Cell cell : cells) m_Cells.emplace(cell.x, cell.y);
    }
    bool HasAny(const CellList& cells) const {
        return std::ranges::any_of(cells, [this](Cell cell) { return m_Cells.contains({cell.x, cell.y}); });
    }

private:
    std::set<std::pair<int, int>> m_Cells;
};

CellList Block(Cell origin, Int2 size) {
    return FloorGrid::GetCoveredAreaList(origin, FloorGrid::GetAreaRangeData(0, size));
}

// A cell outside every room finds no room and counts as closed.
bool IsOpenFloor(Cell cell) {
    const UnlockableRoom* room = UnlockableRoomManager::FindRoomUsingCoord(cell.x, cell.y);
    return room && room->IsRoomUnlocked();
}

// Counts a shelf once, however many of its cells are near. Cells are measured from their middle:
// around (5, 5) with range 3, cell (7, 5) is about 2.5 away and near, cell (8, 5) about 3.5 and
// not.
int CountShelvesNear(Vec2 center, int range) {
    const auto isNear = [&](Cell cell) {
        return glm::distance(Vec2(cell) + 0.5f, center) <= static_cast<float>(range);
    };
    return static_cast<int>(std::ranges::count_if(PlaceObjectManager::GetPlacedObjectList(), [&](const auto* object) {
        return object->m_CurrentPlacedObjectType == EPlacedObjectType::Shelf &&
               std::ranges::any_of(object->m_CoordinateAreaList, isNear);
    }));
}

float DistanceFromFirstRoom(Vec3 spot) {
    return glm::distance(spot, UnlockableRoomManager::GetActiveUnlockableRoomList().front()->m_CenterPivot->Position());
}

// Shelves and statues gather around the first room; what works from anywhere keeps out of their way.
float Appeal(const ShelfData& kind, Cell origin) {
    const float distance = DistanceFromFirstRoom(MiddleOf(origin));
    if (kind.interestAreaType != EPlacedObjectInterestAreaType::None) return -distance;
    const int range = kind.GetBoostData(1).range;
    if (range == 0) return distance;
    // Two shelves at distance 30 give 170 and beat one shelf at distance 5, which gives 95.
    return kShelfInReach * static_cast<float>(CountShelvesNear(Vec2(origin) + kind.objectSize / 2.f, range)) - distance;
}

}  // namespace

// Adding 1 moves along both axes, so this averages two opposite corners.
Vec3 MiddleOf(Cell cell) { return (FloorGrid::CornerOf(cell) + FloorGrid::CornerOf(cell + 1)) / 2.f; }

std::optional<Cell> FindPlaceFor(const ShelfData& kind) {
    CellSet covered, hidden;
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetPlacedObjectList()) {
        covered.Add(object->GetCoordinateAreaList());
        hidden.Add(object->GetTouchExtraCoordinateAreaList());
    }
    const Int2 size = kind.objectSize;
    const auto fits = [&](Cell origin) {
        // The aisle is one cell on every side: a 2 by 1 object at (5, 5) needs 4 by 3 cells from
        // (4, 4), all open and uncovered. The last two tests keep the new object and the others
        // out of each other's extra touch cells.
        const CellList footprint = Block(origin, size), withAisle = Block(origin - 1, size + 2);
        return std::ranges::all_of(withAisle, IsOpenFloor) && !covered.HasAny(withAisle) && !hidden.HasAny(footprint) &&
               !covered.HasAny(FloorGrid::GetTouchExtraCoveredAreaList(footprint, kind.heightExtra));
    };

    std::optional<Cell> best;
    for (const UnlockableRoom* room : UnlockableRoomManager::GetUnlockedRoomList()) {
        for (const Cell cell : Block({room->m_GridX, room->m_GridY}, Int2(UnlockableRoomManager::GetRoomSize()))) {
            // Only a strictly better cell replaces the best, so of equals the first found stays.
            if (cell.y >= kFirstRow && fits(cell) && (!best || Appeal(kind, cell) > Appeal(kind, *best))) best = cell;
        }
    }
    return best;
}

const UnlockableRoom* ChooseRoom() {
    const auto distance = [](const UnlockableRoom* room) {
        return DistanceFromFirstRoom(room->m_CenterPivot->Position());
    };
    const UnlockableRoom* best = nullptr;
    for (const UnlockableRoom* open : UnlockableRoomManager::GetUnlockedRoomList()) {
        for (const UnlockableRoom* room : open->m_NeighbourRoom) {
            // A locked room beside several open ones is met more than once, which changes nothing.
            // The result is null when no open room has a locked neighbour.
            if (!room->IsRoomUnlocked() && (!best || distance(room) < distance(best))) best = room;
        }
    }
    return best;
}

}  // namespace mg::drive
