/*
 * Numbers the rooms, keeps their state in step with the flags in player state, and derives the
 * room lists, street barriers and prompts from it. Awake lays the rooms out and opens the first;
 * Init later applies the loaded state. Init and UnlockRoom both go through OnOpenRoomsChanged,
 * which rebuilds the lists before it refreshes the prompts. The lists are caches, so a new way of
 * opening rooms needs that step too.
 */
#include "shop/rooms/UnlockableRoomManager.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "shop/pathfinding/PathfindingManager.h"
#include "shop/rooms/UnlockableRoomText.h"

namespace mg {
namespace {

using RoomList = UnlockableRoomManager::RoomList;

bool IsListed(const RoomList& rooms, const UnlockableRoom* room) { return std::ranges::count(rooms, room) > 0; }

// No index fits an empty list, so at() throws on one. The first room, opened by Awake and again by
// Init, keeps the unlocked lists filled.
UnlockableRoom* PickRoom(const RoomList& rooms) { return rooms.at(Random::Range(0, static_cast<int>(rooms.size()))); }

// Writes the room and its flag together, because the lists read the room while
// GetUnlockedRoomCount reads the flags. at() throws unless the flags already reach this index.
void SetRoomOpen(UnlockableRoom& room, bool isOpen) {
    room.SetRoomUnlock(isOpen);
    CPlayerData::m_IsRoomUnlocked.at(room.m_SequenceIndex) = isOpen;
}

}  // namespace

// Counts whole rooms: with rooms of 10 cells, 35 cells hold 3 rooms and the last 5 belong to none.
Int2 UnlockableRoomManager::RoomCount() {
    return Int2(PathfindingManager::GetGridSizeX(), PathfindingManager::GetGridSizeY()) / m_RoomSize;
}

void UnlockableRoomManager::Awake() {
    // A second manager stops here, before it can write to player state.
    if (!KeepFirstInstance()) return;
    LayOutRooms();
    SetRoomOpen(*m_ActiveUnlockableRoomList.front(), true);
    EvaluateRoomList();
}

void UnlockableRoomManager::LayOutRooms() {
    const Int2 count = RoomCount();
    // Numbering starts at the highest x and runs along y within a column. With 3 by 2 rooms, nodes
    // 4 and 5 get numbers 0 and 1, nodes 2 and 3 keep theirs, and nodes 0 and 1 get 4 and 5.
    for (int indexX = count.x - 1; indexX >= 0; --indexX) {
        for (int indexY = 0; indexY < count.y; ++indexY) {
            UnlockableRoom* room = m_UnlockableRoomList[indexX * count.y + indexY];
            room->Init(indexX, indexY, std::ssize(m_ActiveUnlockableRoomList));
            m_ActiveUnlockableRoomList.push_back(room);
        }
    }
    // This needs a second pass, as each room is handed the complete list with all rooms
    // initialised.
    for (UnlockableRoom* room : m_ActiveUnlockableRoomList) room->EvaluateNeighbourRoom(m_ActiveUnlockableRoomList);
}

void UnlockableRoomManager::OnEnable() {
    CEventManager::AddListener(this, &UnlockableRoomManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &UnlockableRoomManager::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &UnlockableRoomManager::OnMainCounterLevelUp);
    CEventManager::AddListener(this, &UnlockableRoomManager::OnLanguageChanged);
}

void UnlockableRoomManager::OnDisable() { CEventManager::RemoveListeners(this); }

void UnlockableRoomManager::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    // Init has already run if the game data came first. Game data that comes later runs it again.
    if (!m_FinishLoading) Init();
}

void UnlockableRoomManager::OnMainCounterLevelUp(const CEventPlayer_OnMainCounterLevelUp& evt) {
    EvaluateMainCounterLevelUp(evt.m_NewLevel);
    ShowUnlockRoomText();
}

void UnlockableRoomManager::Init() {
    m_FinishLoading = true;
    std::vector<bool>& flags = CPlayerData::m_IsRoomUnlocked;
    // Grows the flags but never shrinks them, so entries beyond the last room survive. New entries
    // start as locked.
    flags.resize(std::max(flags.size(), m_ActiveUnlockableRoomList.size()));

    const int level = InventoryBase::GetMainCounterLevel();
    for (UnlockableRoom* room : m_ActiveUnlockableRoomList) {
        const int index = room->m_SequenceIndex;
        // In sequence the level decides and the stored flag is overwritten: level 3 opens rooms 0,
        // 1 and 2. Room 0 opens whatever the level or flag says.
        const bool isOpen = m_UnlockMethodIndex == RoomUnlockMethod::InSequence ? index < level : bool(flags[index]);
        SetRoomOpen(*room, isOpen || index == 0);
    }
    OnOpenRoomsChanged();
}

void UnlockableRoomManager::OnOpenRoomsChanged() {
    EvaluateRoomList();
    PathfindingManager::Instance()->RefreshNeighbourNode();
    EvaluateMainCounterLevelUp(InventoryBase::GetMainCounterLevel());
    ShowUnlockRoomText();
}

void UnlockableRoomManager::EvaluateRoomList() {
    m_UnlockedRoomList.clear();
    m_UnlockedFrontRoomList.clear();
    m_AvailableRoomToUnlock.clear();
    for (UnlockableRoom* room : m_ActiveUnlockableRoomList) {
        if (room->IsFrontRoom()) {
            // The division turns a room number into its column's barrier: with 2 rooms to a
            // column, front rooms 0, 2 and 4 use barriers 0, 1 and 2.
            m_EntranceBlockerModelList[room->m_SequenceIndex / RoomCount().y]->SetActive(!room->IsRoomUnlocked());
        }
        if (!room->IsRoomUnlocked()) continue;
        m_UnlockedRoomList.push_back(room);
        if (room->IsFrontRoom()) m_UnlockedFrontRoomList.push_back(room);
        for (UnlockableRoom* next : room->m_NeighbourRoom) {
            // A locked room that borders two open ones is met twice, and must not take up two
            // prompts.
            if (!next->IsRoomUnlocked() && !IsListed(m_AvailableRoomToUnlock, next))
                m_AvailableRoomToUnlock.push_back(next);
        }
    }
}

void UnlockableRoomManager::EvaluateMainCounterLevelUp(int level) {
    if (m_UnlockMethodIndex == RoomUnlockMethod::PlayerChooses) {
        // The first room counts as well: at level 3, two open rooms leave one to open, and three
        // leave none.
        m_CanUnlockNewRoom = GetUnlockedRoomCount() < level;
        return;
    }
    const std::vector<bool>& flags = CPlayerData::m_IsRoomUnlocked;
    const auto firstLocked = std::find(flags.begin(), flags.end(), false);
    m_CanUnlockNewRoom = firstLocked != flags.end() && firstLocked - flags.begin() < level;
}

void UnlockableRoomManager::ShowUnlockRoomText() {
    RoomList rooms;
    if (m_UnlockMethodIndex == RoomUnlockMethod::PlayerChooses) {
        rooms = m_AvailableRoomToUnlock;
    } else if (UnlockableRoom* next = FirstLockedRoom()) {
        rooms = {next};
    }
    // Build makes one prompt per room, so they cannot run out. Those left over are hidden.
    for (std::size_t i = 0; i < m_UnlockableRoomTextList.size(); ++i) {
        Node& prompt = m_UnlockableRoomTextList[i]->GetNode();
        prompt.SetActive(i < rooms.size());
        if (i >= rooms.size()) continue;
        m_UnlockableRoomTextList[i]->ShowUnlockRoomText(m_CanUnlockNewRoom);
        prompt.SetName(fmt::format("Room_{}", rooms[i]->m_SequenceIndex));
        prompt.SetPosition(rooms[i]->m_CenterPivot->Position());
    }
}

// The arrows last until the next ShowUnlockRoomText, which hides them on the prompts it fills.
void UnlockableRoomManager::SetUnlockArrowIndicatorVisibility(bool isVisible) {
    for (UnlockableRoomText* prompt : Instance()->m_UnlockableRoomTextList) prompt->ShowArrowIndicator(isVisible);
}

void UnlockableRoomManager::CheckRoomTap(int x, int y) {
    if (!GameInstance::m_UnlockShopRoomMode) return;
    if (UnlockableRoom* room = FindRoomUsingCoord(x, y)) {
        room->OnRoomTapped(IsListed(Instance()->m_AvailableRoomToUnlock, room), CanUnlockNewRoom());
    }
}

// Checks neither level nor neighbours, so the caller must. The event is queued after the refresh,
// so that listeners find the new lists.
void UnlockableRoomManager::UnlockRoom(UnlockableRoom& room) {
    SetRoomOpen(room, true);
    Log::Message("unlockedRoomArrayIndex {} m_SequenceIndex : {}", room.GetNode().SiblingIndex(), room.m_SequenceIndex);
    OnOpenRoomsChanged();
    CEventManager::QueueEvent(CEventPlayer_OnShopRoomUnlocked(room.m_SequenceIndex));

    m_UnlockVFX->SetPosition(room.m_CenterPivot->Position());
    // An earlier unlock leaves the node active, so it is switched off first to start the effect
    // anew at its new place.
    m_UnlockVFX->SetActive(false);
    m_UnlockVFX->SetActive(true);
}

// Opens at most one room per call, so a jump of two levels takes two calls. At level 3, room 2 may
// open but room 3 may not.
bool UnlockableRoomManager::CheckAutoUnlockRoom() {
    if (m_UnlockMethodIndex != RoomUnlockMethod::InSequence) return false;
    UnlockableRoom* room = FirstLockedRoom();
    if (!room || room->m_SequenceIndex >= InventoryBase::GetMainCounterLevel()) return false;
    UnlockRoom(*room);
    return true;
}

UnlockableRoom* UnlockableRoomManager::FirstLockedRoom() const {
    const auto room = std::ranges::find(m_ActiveUnlockableRoomList, false, &UnlockableRoom::IsRoomUnlocked);
    return room == m_ActiveUnlockableRoomList.end() ? nullptr : *room;
}

int UnlockableRoomManager::GetUnlockedRoomCount() {
    return std::count(CPlayerData::m_IsRoomUnlocked.begin(), CPlayerData::m_IsRoomUnlocked.end(), true);
}

UnlockableRoom* UnlockableRoomManager::FindRoomUsingCoord(int x, int y) {
    for (UnlockableRoom* room : GetActiveUnlockableRoomList()) {
        if (room->Holds(x, y)) return room;
    }
    return nullptr;
}

UnlockableRoom* UnlockableRoomManager::GetRandomUnlockedRoom() { return PickRoom(GetUnlockedRoomList()); }

UnlockableRoom* UnlockableRoomManager::GetRandomUnlockedFrontRoom() {
    const RoomList& frontRooms = Instance()->m_UnlockedFrontRoomList;
    // Filters a copy, so the cached list stays whole and can serve as the fallback when every
    // entrance is blocked.
    RoomList enterable = frontRooms;
    std::erase_if(enterable, [](const UnlockableRoom* room) { return !room->HasUnblockedEntrance(); });
    return PickRoom(enterable.empty() ? frontRooms : enterable);
}

void UnlockableRoomManager::RefreshFrontRoomEntranceBlockCheck() {
    for (UnlockableRoom* room : Instance()->m_UnlockedFrontRoomList) room->RefreshFrontRoomEntranceBlockCheck();
}

}  // namespace mg
