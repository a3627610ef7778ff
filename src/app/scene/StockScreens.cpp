/*
 * Builds a chain in which later screens take earlier ones: the shelf refill takes the restock
 * screen, and the item upgrade takes the research screen. Each is bound to the ports it plays.
 */
#include "app/scene/SceneParts.h"
#include "core/Port.h"
#include "engine/ui/UIButton.h"
#include "screens/build/BuildProgressListScreen.h"
#include "screens/hud/ShopPage.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/research/ItemUpgradeScreen.h"
#include "screens/stock/RestockScreen.h"
#include "screens/stock/ShelfScreen.h"

namespace mg {

void AddStockScreens(SceneParts& scene) {
    auto& restock = scene.interface.Spawn<RestockScreen>("RestockScreen");
    Port<RestockOrders>::Bind(restock);
    Port<VehicleProgress>::Bind(restock);

    auto& refill = scene.interface.Spawn<ShelfScreen>("ShelfScreen", restock);
    Port<ShelfRefill>::Bind(refill);
    Port<ShelfAutoRefill>::Bind(refill);
    // AddBuildScreens left this list in the scene; without it the pointer would still be null.
    scene.constructionList->m_RefillScreens = {refill, restock};

    Node& researchButton = scene.shopPage->m_ResearchButton->GetNode();
    auto& research = scene.interface.Spawn<ItemUnlockSliderScreen>("ItemUnlockSliderScreen", researchButton);
    Port<ResearchList>::Bind(research);
    Port<ResearchTimeAway>::Bind(research);
    Port<ResearchNews>::Bind(research);

    Port<ItemUpgradePrompt>::Bind(scene.interface.Spawn<ItemUpgradeScreen>("ItemUpgradeScreen", research));
}

}  // namespace mg
