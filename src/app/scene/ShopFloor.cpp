/*
 * Adds the camera, which plays the zoom port, and the floor, which plays three more.
 */
#include "app/scene/SceneParts.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/placement/PlacementControls.h"
#include "shop/placement/PlacementRoles.h"

namespace mg {

void AddShopCamera(SceneParts& scene) { Port<CameraZoom>::Bind(scene.world.Spawn<GameCameraMovement>("ShopCamera")); }

void AddShopFloor(SceneParts& scene) {
    Node& floor = scene.world.Spawn<PlaceObjectManager>("PlaceObjectManager").GetNode();
    // On the placement manager's own node, so the roles live exactly as long as that node does.
    auto& roles = floor.Add<PlacementRoles>();
    Port<FloorTaps>::Bind(roles);
    Port<PlacedObjects>::Bind(roles);
    Port<BuildTimeAway>::Bind(roles);
    scene.interface.Spawn<PlacementControls>("PlacementControls");
}

}  // namespace mg
