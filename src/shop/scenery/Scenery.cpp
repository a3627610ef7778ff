#include "shop/scenery/Scenery.h"

#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "shop/scenery/NameBoard.h"

namespace mg {
namespace {

// Beside the first room, where it hides none of the floor, and turned a little to the camera.
const Vec3 kNameBoardPosition{22.5f, 0, 0.65f};
constexpr float kNameBoardYaw = -14;
constexpr float kNameBoardScale = 0.8f;

}  // namespace

void Scenery::Build() {
    for (const char* piece : {"Ground", "Building", "Frontage", "Park", "Gardens", "NorthTown", "Outskirts"}) {
        Models::Get(std::string("scenery/") + piece)->Instantiate(GetNode(), piece);
    }
    Node& board = GetNode().Spawn<NameBoard>("NameBoard").GetNode();
    board.SetLocalPosition(kNameBoardPosition);
    board.SetLocalRotation(Euler(0, kNameBoardYaw, 0));
    board.SetLocalScale(kNameBoardScale);
}

}  // namespace mg
