/*
 * Sets up the managers first, then passes one SceneParts through the area functions, which hang
 * their nodes and leave pointers in it for later areas.
 */
#include "app/GameScene.h"

#include "app/PaidEffects.h"
#include "app/scene/SceneParts.h"
#include "core/CoreManagers.h"
#include "online/OnlineManagers.h"

namespace mg {

void BuildGameScene(Node& root) {
    AddCoreManagers(root);
    AddOnlineManagers(root);
    AddPaidEffects();

    SceneParts scene{root, root.AddChild("World"), root.AddChild("Interface")};
    AddShopCamera(scene);
    // Fills the pages and shopPage, which the customer, build and stock areas dereference, so it
    // precedes them.
    AddMainMenu(scene);
    AddShopFloor(scene);
    AddShopObjects(scene);
    AddCustomers(scene);
    AddBuildScreens(scene);
    AddStockScreens(scene);
    AddShopHub(scene);
    AddCurrencyScreens(scene);
    AddCards(scene);
    AddNoticeScreens(scene);
    AddSeasonScreens(scene);
    AddPackScreens(scene);
    AddQuestScreens(scene);
    AddSettingsScreens(scene);
    AddTutorials(scene);
    AddSessionScreens(scene);
}

}  // namespace mg
