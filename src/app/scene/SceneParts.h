#pragma once

// The scene while it is being built: the places that its areas hang their nodes from.

#include <array>

#include "engine/scene/Node.h"
#include "screens/menu/MenuPage.h"

namespace mg {

class BuildProgressListScreen;
class PlaceObjectUI;
class ShopPage;

struct SceneParts {
    Node& Page(MenuPage page) const { return *pages[static_cast<int>(page)]; }

    // Managers.
    Node& root;
    // Everything in three dimensions.
    Node& world;
    // The screens' canvases. Their hit tests are switched off while a drag runs.
    Node& interface;
    // Each a full-screen rectangle, there once the main menu has been added. kit::Page frames one, and
    // PagedScreen makes a list screen its content.
    std::array<Node*, kMenuPageCount> pages{};
    // The shop page's buttons, and its places for the action bar and the other controls.
    ShopPage* shopPage = nullptr;
    // There once the build screens have been added.
    PlaceObjectUI* actionBar = nullptr;
    BuildProgressListScreen* constructionList = nullptr;
};

// One for each area, in the order in which GameScene.cpp calls them.
void AddShopCamera(SceneParts& scene);
void AddShopFloor(SceneParts& scene);
void AddMainMenu(SceneParts& scene);
void AddShopObjects(SceneParts& scene);
void AddBuildScreens(SceneParts& scene);
void AddCustomers(SceneParts& scene);
void AddStockScreens(SceneParts& scene);
void AddShopHub(SceneParts& scene);
void AddCurrencyScreens(SceneParts& scene);
void AddCards(SceneParts& scene);
void AddNoticeScreens(SceneParts& scene);
void AddSeasonScreens(SceneParts& scene);
void AddPackScreens(SceneParts& scene);
void AddQuestScreens(SceneParts& scene);
void AddSettingsScreens(SceneParts& scene);
void AddTutorials(SceneParts& scene);
void AddSessionScreens(SceneParts& scene);

}  // namespace mg
