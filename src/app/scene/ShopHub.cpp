/*
 * Adds the game mode, scenery and rooms; the camera is found in the world by its type, so
 * AddShopCamera must run first.
 */
#include "app/scene/SceneParts.h"
#include "shop/ShopGameMode.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/rooms/UnlockableRoomManager.h"
#include "shop/scenery/Scenery.h"

namespace mg {

void AddShopHub(SceneParts& scene) {
    scene.root.Spawn<ShopGameMode>("ShopGameMode").m_Camera = scene.world.GetInChildren<GameCameraMovement>();
    scene.world.Spawn<Scenery>("Scenery");
    scene.world.Spawn<UnlockableRoomManager>("UnlockableRoomManager");
}

}  // namespace mg
