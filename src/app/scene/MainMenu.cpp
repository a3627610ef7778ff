/*
 * Makes the pager and fills in the pages and shopPage that later areas build on.
 */
#include "app/scene/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "screens/hud/CanvasFadeListener.h"
#include "screens/hud/ShopPage.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/menu/MainMenuSlider.h"

namespace mg {

void AddMainMenu(SceneParts& scene) {
    auto& pager = scene.interface.Spawn<MainMenuSlider>("MainMenuSlider");
    // Page() indexes this array by the enum's value and dereferences the entry, so it works only
    // after this loop.
    for (int i = 0; i < kMenuPageCount; ++i) scene.pages[i] = &pager.PageNode(static_cast<MenuPage>(i));

    scene.shopPage = &scene.Page(MenuPage::Shop).Add<ShopPage>();
    pager.m_ShopControls = &CanvasGroup::Of(scene.shopPage->m_MainScreenVis->GetNode());
    scene.Page(MenuPage::Profile).Add<MainMenuScreen>();
}

}  // namespace mg
