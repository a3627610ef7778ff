/*
 * Makes the action bar, the build catalogue with its progress list, and the upgrade screens, and
 * binds the ports that lead to them. The bar and the catalogue's badge hang from ShopPage, so the
 * main menu must be there first. What it leaves in SceneParts is used later: actionBar by the
 * notices, quests and tutorials, constructionList by the stock screens.
 */
#include "app/scene/SceneParts.h"
#include "core/Port.h"
#include "screens/build/BuildObjectScreen.h"
#include "screens/build/BuildObjectSliderScreen.h"
#include "screens/build/BuildProgressListScreen.h"
#include "screens/build/CountBadge.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/hud/ShopPage.h"
#include "screens/upgrade/InstantGemUpgradeScreen.h"
#include "screens/upgrade/RestockerUpgradeScreen.h"
#include "screens/upgrade/ShelfRestockerInfoScreen.h"
#include "screens/upgrade/ShelfUpgradeScreen.h"

namespace mg {
namespace {

void AddActionBar(SceneParts& scene) {
    scene.actionBar = kit::Make<PlaceObjectUI>(scene.shopPage->m_ActionBarPlace, "PlaceObjectUI", *scene.shopPage);
    // One bar plays both roles, so placed objects and vehicles reach the same instance.
    Port<ObjectActionBar>::Bind(*scene.actionBar);
    Port<VehicleActionBar>::Bind(*scene.actionBar);
}

void AddCatalogue(SceneParts& scene) {
    auto& catalogue = scene.interface.Spawn<BuildObjectSliderScreen>("BuildObjectSliderScreen");
    // The badge hangs from the shop page's build button, not from the catalogue that holds on to
    // it.
    catalogue.m_Notification = *kit::Make<CountBadge>(scene.shopPage->m_BuildButton->GetNode(), "Badge");
    Port<BuildCatalogue>::Bind(catalogue);
    scene.interface.Spawn<BuildObjectScreen>("BuildObjectScreen");
    scene.constructionList = &scene.interface.Spawn<BuildProgressListScreen>("BuildProgressListScreen");
    Port<ConstructionList>::Bind(*scene.constructionList);
}

void AddUpgradeScreens(Node& interface) {
    auto& shelfUpgrade = interface.Spawn<ShelfUpgradeScreen>("ShelfUpgradeScreen");
    auto& vehicleUpgrade = interface.Spawn<RestockerUpgradeScreen>("RestockerUpgradeScreen");
    auto& instantFinish = interface.Spawn<InstantGemUpgradeScreen>("InstantGemUpgradeScreen");
    // The instant finish is handed both upgrade screens, so they are spawned before this line.
    instantFinish.m_UpgradeScreens = {shelfUpgrade, vehicleUpgrade};
    Port<ShelfUpgradePrompt>::Bind(shelfUpgrade);
    Port<VehicleUpgradePrompt>::Bind(vehicleUpgrade);
    Port<InstantFinish>::Bind(instantFinish);
    Port<ObjectInfo>::Bind(interface.Spawn<ShelfRestockerInfoScreen>("ShelfRestockerInfoScreen"));
}

}  // namespace

void AddBuildScreens(SceneParts& scene) {
    AddActionBar(scene);
    AddCatalogue(scene);
    AddUpgradeScreens(scene.interface);
}

}  // namespace mg
