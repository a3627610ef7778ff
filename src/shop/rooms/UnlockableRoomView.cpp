/*
 * Builds a room's locked look and the markers that the room logic uses: its centre and its
 * entrance cells. Positions are local to the room's node, so the same numbers serve each room.
 */
#include "engine/base/Random.h"
#include "engine/render/Model.h"
#include "shop/placement/FloorGrid.h"
#include "shop/rooms/UnlockableRoom.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

// The cells of the front row that lie in the doorway.
constexpr int kEntranceCells[] = {3, 4, 5, 6};

// Paper is listed twice, so 11 of the 36 pieces are paper and 5 are of each other kind.
constexpr const char* kLitter[] = {"world/LitterPaper",  "world/LitterBox", "world/LitterCan",  "world/LitterPlanks",
                                   "world/LitterPuddle", "world/LitterBag", "world/LitterPaper"};
constexpr int kLitterPerSide = 6;
constexpr float kLitterInset = 0.65f;
constexpr float kLitterSpacing = 0.7f;
constexpr float kLitterJitter = 0.2f;

// Every room has the same pieces in the same places, and shows its own few of them.
void StrewLitter(Node& group) {
    // A new generator for each room repeats the same sequence, which keeps the layouts alike.
    Generator chance;
    const auto scatter = [&chance](int step) {
        // Steps 0 to 5 give 0.65 to 4.15 before the jitter of up to 0.2 either way, so neighbours
        // in a row stay at least 0.3 apart.
        return kLitterInset + step * kLitterSpacing + chance.Range(-kLitterJitter, kLitterJitter);
    };
    for (int i = 0; i < kLitterPerSide * kLitterPerSide; ++i) {
        Node& piece = Models::Get(kLitter[i % std::size(kLitter)])->Instantiate(group);
        // Piece 8 is at step 2 along x and step 1 along z, around (2.05, 1.35). Braces fix the
        // order of the two random draws.
        piece.SetLocalPosition({scatter(i % kLitterPerSide), 0, scatter(i / kLitterPerSide)});
        piece.SetLocalRotation(Euler(0, chance.Range(0.f, 360.f), 0));
    }
}

}  // namespace

void UnlockableRoom::Build() {
    Models::Get("scenery/LockedRoom")->Instantiate(GetNode());
    m_MeshGrp = &GetNode().AddChild("Litter");
    StrewLitter(*m_MeshGrp);

    m_CenterPivot = &GetNode().AddChild("CenterPivot");
    // With 10 cells to a side, the near corner of cell 5 is the exact middle.
    m_CenterPivot->SetLocalPosition(FloorGrid::CornerOf(Cell(UnlockableRoomManager::GetRoomSize() / 2)));
    for (int x : kEntranceCells) {
        m_EntrancePosList.push_back(&GetNode().AddChild("Entrance"));
        m_EntrancePosList.back()->SetLocalPosition(FloorGrid::CornerOf({x, 0}));
    }
}

}  // namespace mg
