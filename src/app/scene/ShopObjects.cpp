/*
 * Adds the world labels, boosts, restock popups and vehicles, and binds the ports for live
 * vehicles and for time away.
 */
#include "app/scene/SceneParts.h"
#include "core/Port.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"
#include "shop/restock/RestockFinishPopupWorldUIManager.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

void AddShopObjects(SceneParts& scene) {
    scene.world.Spawn<PlacedObjectWorldUIManager>("WorldLabels");
    scene.root.Spawn<MagicItemManager>("MagicItemManager");
    // The dereference needs an instance, so this line follows the spawn.
    Port<BoostTimeAway>::Bind(*MagicItemManager::Instance());

    scene.world.Spawn<RestockFinishPopupWorldUIManager>("RestockPopups");
    auto& vehicles = scene.world.Spawn<RestockerObjectManager>("Vehicles");
    Port<LiveVehicles>::Bind(vehicles);
    Port<VehicleTimeAway>::Bind(vehicles);
}

}  // namespace mg
