#pragma once

// Cuts the floor into square rooms and keeps track of which are open. Every level of the main counter lets the player
// open one more, next to an open one. The rooms along the street have the entrances.

#include <vector>

#include "core/events/CSingleton.h"
#include "shop/rooms/UnlockableRoom.h"

namespace mg {

class UnlockableRoomText;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnLanguageChanged;
struct CEventPlayer_OnMainCounterLevelUp;

enum class RoomUnlockMethod { InSequence, PlayerChooses };

class UnlockableRoomManager : public CSingleton<UnlockableRoomManager> {
public:
    using RoomList = std::vector<UnlockableRoom*>;

    // In cells.
    static constexpr int GetRoomSize() { return m_RoomSize; }
    // Counts the levels that found no room left to open, too.
    static int GetUnlockedRoomCount();
    static bool CanUnlockNewRoom() { return Instance()->m_CanUnlockNewRoom; }
    static const RoomList& GetActiveUnlockableRoomList() { return Instance()->m_ActiveUnlockableRoomList; }
    static const RoomList& GetUnlockedRoomList() { return Instance()->m_UnlockedRoomList; }
    // Null outside the floor.
    static UnlockableRoom* FindRoomUsingCoord(int x, int y);
    static UnlockableRoom* GetRandomUnlockedRoom();
    // One with a free entrance, if there is any.
    static UnlockableRoom* GetRandomUnlockedFrontRoom();
    static void RefreshFrontRoomEntranceBlockCheck();
    static void SetUnlockArrowIndicatorVisibility(bool isVisible);
    // A tap on the bare floor, which opens that room while the player is choosing one.
    static void CheckRoomTap(int x, int y);

    // Takes the open rooms from player state.
    void Init();
    void UnlockRoom(UnlockableRoom& room);
    // Opens the next room when rooms open in sequence, and says whether it did.
    bool CheckAutoUnlockRoom();
    void EvaluateRoomList();
    void EvaluateMainCounterLevelUp(int level);
    void ShowUnlockRoomText();

    RoomUnlockMethod m_UnlockMethodIndex = RoomUnlockMethod::PlayerChooses;

private:
    static constexpr int m_RoomSize = 10;

    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);
    void OnMainCounterLevelUp(const CEventPlayer_OnMainCounterLevelUp& evt);
    void OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) { ShowUnlockRoomText(); }

    // Along x and y.
    static Int2 RoomCount();
    void LayOutRooms();
    void OnOpenRoomsChanged();
    UnlockableRoom* FirstLockedRoom() const;

    Node* m_UnlockVFX = nullptr;
    // One for each column of rooms, from the +x side.
    std::vector<Node*> m_EntranceBlockerModelList;
    std::vector<UnlockableRoomText*> m_UnlockableRoomTextList;
    // All rooms: in the order of their nodes, and by sequence index.
    RoomList m_UnlockableRoomList, m_ActiveUnlockableRoomList;
    RoomList m_AvailableRoomToUnlock, m_UnlockedRoomList, m_UnlockedFrontRoomList;
    bool m_FinishLoading = false;
    bool m_CanUnlockNewRoom = false;
};

}  // namespace mg
