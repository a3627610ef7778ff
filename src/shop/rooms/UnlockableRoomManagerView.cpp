/*
 * Builds the nodes that the room manager works with: a room and a prompt for each place on the
 * floor, a barrier for each column, and the unlock effect. The order of creation matters, because
 * the manager later finds rooms and barriers by computed index. Prompts and effect start hidden,
 * and the manager's logic switches them on when needed.
 */
#include "core/ui/kit/Theme.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "shop/placement/FloorGrid.h"
#include "shop/rooms/UnlockableRoomManager.h"
#include "shop/rooms/UnlockableRoomText.h"

namespace mg {
namespace {

// Both particle systems hang under one node, so UnlockRoom can move and restart them together.
void AddUnlockEffect(Node& effect) {
    using namespace kit::Palette;
    effect.Spawn<ParticleSystem>("Dust", ParticleOptions{.burst = 48,
                                                         .speed = {0.6f, 1.8f},
                                                         .size = {0.7f, 1.3f},
                                                         .spread = 60,
                                                         .area = {2.2f, 0.1f, 2.2f},
                                                         .drag = 1.5f,
                                                         .colors = {Panel}});
    effect.Spawn<ParticleSystem>("Stars", ParticleOptions{.sprite = Sprites::Get("icons/sparkle"),
                                                          .burst = 60,
                                                          .lifetime = {0.9f, 1.6f},
                                                          .speed = {3.5f, 7},
                                                          .size = {0.3f, 0.6f},
                                                          .spread = 25,
                                                          .area = {2, 0, 2},
                                                          .gravity = 7,
                                                          .spin = 240,
                                                          .colors = {Coins, Gems, Fame, kWhite}});
}

}  // namespace

void UnlockableRoomManager::Build() {
    Node& rooms = GetNode().AddChild("Rooms");
    Node& prompts = GetNode().AddChild("Prompts");
    // LayOutRooms looks a room up at x * rooms along y + y, so the list needs exactly one entry
    // for each pair of x and y.
    for (int i = 0; i < RoomCount().x * RoomCount().y; ++i) {
        m_UnlockableRoomList.push_back(&rooms.Spawn<UnlockableRoom>("LockedRoom"));
        m_UnlockableRoomTextList.push_back(&prompts.Spawn<UnlockableRoomText>("Prompt"));
        m_UnlockableRoomTextList.back()->GetNode().SetActive(false);
    }
    // Runs from the highest x down, like the room numbering, so that EvaluateRoomList's division
    // finds the right barrier. With 3 columns, barrier 0 stands at cell (20, 0) and barrier 2 at
    // (0, 0).
    for (int column = RoomCount().x - 1; column >= 0; --column) {
        Node& blocker = Models::Get("world/Barrier")->Instantiate(GetNode(), "EntranceBlocker");
        blocker.SetLocalPosition(FloorGrid::CornerOf({column * m_RoomSize, 0}));
        m_EntranceBlockerModelList.push_back(&blocker);
    }
    m_UnlockVFX = &GetNode().AddChild("UnlockVFX");
    // Inactive until the first UnlockRoom, so that no burst plays when the shop is built.
    m_UnlockVFX->SetActive(false);
    AddUnlockEffect(*m_UnlockVFX);
}

}  // namespace mg
