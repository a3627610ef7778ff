#pragma once

// One room of the floor. Its node is the locked look, a dim and littered floor, and is shown only while it is locked.

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace mg {

class UnlockableRoom final : public Component {
public:
    void Init(int indexX, int indexY, int sequenceIndex);
    void EvaluateShowRandomGarbageOnFloor();
    void EvaluateNeighbourRoom(std::span<UnlockableRoom* const> rooms);

    void SetRoomUnlock(bool isUnlocked);
    bool IsRoomUnlocked() const { return m_IsRoomUnlocked; }
    void OnRoomTapped(bool isUnlockableRoom, bool canUnlockNewRoom);

    bool Holds(int x, int y) const { return x >= m_GridX && x < m_GridEndX && y >= m_GridY && y < m_GridEndY; }
    bool IsFrontRoom() const { return m_GridY == 0; }

    void RefreshFrontRoomEntranceBlockCheck();
    bool HasUnblockedEntrance() const { return !m_UnblockedEntrancePosList.empty(); }
    // (0, 0) when every entrance is blocked.
    Int2 GetRandomEntranceCoord() const;

    // Keys CPlayerData::m_IsRoomUnlocked.
    int m_SequenceIndex = 0;
    // Its cells, the ends excluded.
    int m_GridX = 0, m_GridY = 0, m_GridEndX = 0, m_GridEndY = 0;
    Node* m_CenterPivot = nullptr;
    std::vector<UnlockableRoom*> m_NeighbourRoom;

private:
    void Build() override;

    Node* m_MeshGrp = nullptr;
    std::vector<Node*> m_EntrancePosList, m_UnblockedEntrancePosList;
    int m_RandomSeed = 414;
    int m_RandomSeedModulus = 22;
    bool m_IsRoomUnlocked = false;
};

}  // namespace mg
