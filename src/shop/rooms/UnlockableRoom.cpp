/*
 * Lays a room out on the floor grid, picks its litter, links it to the rooms beside it and keeps
 * track of which entrances are free. All rooms need their Init before EvaluateNeighbourRoom, which
 * compares grid corners. The free entrances are a snapshot: RefreshFrontRoomEntranceBlockCheck has
 * to run again after objects move, before GetRandomEntranceCoord draws from it.
 */
#include "shop/rooms/UnlockableRoom.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

constexpr int kRoomSize = UnlockableRoomManager::GetRoomSize();
// Of every m_RandomSeedModulus remainders, this many show a piece of litter.
constexpr int kLitterRemainders = 3;

Cell EntranceCell(const Node& marker) { return FloorGrid::CellAt(marker.Position()); }

bool IsBlocked(Cell cell) {
    // Objects without collision never block a cell, even when they cover it.
    return std::ranges::any_of(PlaceObjectManager::GetPlacedObjectList(), [cell](const PlacedObjectDisplay* object) {
        return object->HasCollision() && Contains(object->GetCoordinateAreaList(), cell);
    });
}

}  // namespace

void UnlockableRoom::Init(int indexX, int indexY, int sequenceIndex) {
    m_SequenceIndex = sequenceIndex;
    m_GridX = indexX * kRoomSize;
    m_GridY = indexY * kRoomSize;
    m_GridEndX = m_GridX + kRoomSize;
    m_GridEndY = m_GridY + kRoomSize;
    if (!IsFrontRoom()) m_EntrancePosList.clear();
    GetNode().SetPosition(FloorGrid::CornerOf({m_GridX, m_GridY}));
    // The node stands for the locked room, so a room starts covered and SetRoomUnlock has to
    // follow for one that is already open.
    GetNode().SetActive(true);
    EvaluateShowRandomGarbageOnFloor();
}

void UnlockableRoom::EvaluateShowRandomGarbageOnFloor() {
    const int room = m_SequenceIndex;
    const int count = m_MeshGrp->ChildCount();
    for (int i = 0; i < count; ++i) {
        // No random draw, so the same inputs give the same litter again. The division is whole:
        // room 5, child 1 of 4 and seed 0 give 5 / 2 * 5 + 6 * 5 = 40.
        const int pattern = room / (i + 1) * room + (count + 2 * i) * room + m_RandomSeed;
        m_MeshGrp->Child(i).SetActive(pattern % m_RandomSeedModulus < kLitterRemainders);
    }
}

void UnlockableRoom::EvaluateNeighbourRoom(std::span<UnlockableRoom* const> rooms) {
    m_NeighbourRoom.clear();
    for (UnlockableRoom* room : rooms) {
        // Corners lie on multiples of the room size, so exactly one room size apart means a shared
        // side. The room itself gives 0 and a diagonal one gives two sizes.
        const bool sharesSide = std::abs(room->m_GridX - m_GridX) + std::abs(room->m_GridY - m_GridY) == kRoomSize;
        if (sharesSide) m_NeighbourRoom.push_back(room);
    }
}

void UnlockableRoom::SetRoomUnlock(bool isUnlocked) {
    m_IsRoomUnlocked = isUnlocked;
    GetNode().SetActive(!isUnlocked);
}

void UnlockableRoom::OnRoomTapped(bool isUnlockableRoom, bool canUnlockNewRoom) {
    if (isUnlockableRoom && canUnlockNewRoom) UnlockableRoomManager::Instance()->UnlockRoom(*this);
}

void UnlockableRoom::RefreshFrontRoomEntranceBlockCheck() {
    m_UnblockedEntrancePosList = m_EntrancePosList;
    std::erase_if(m_UnblockedEntrancePosList, [](const Node* marker) { return IsBlocked(EntranceCell(*marker)); });
}

Int2 UnlockableRoom::GetRandomEntranceCoord() const {
    // With no free entrance the result is {0, 0}, which is also a real cell, so callers that must
    // tell them apart should ask HasUnblockedEntrance first.
    if (!HasUnblockedEntrance()) return {0, 0};
    const int count = std::ssize(m_UnblockedEntrancePosList);
    return EntranceCell(*m_UnblockedEntrancePosList[Random::Range(0, count)]);
}

}  // namespace mg
