#include "app/scene/SceneParts.h"
#include "core/Port.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"

namespace mg {

void AddShopObjects(SceneParts& scene) {
    scene.world.Spawn<PlacedObjectWorldUIManager>("WorldLabels");
    scene.root.Spawn<MagicItemManager>("MagicItemManager");
    Port<BoostTimeAway>::Bind(*MagicItemManager::Instance());
}

}  // namespace mg
