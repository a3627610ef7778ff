/*
 * Adds the pathfinding, the customers and their popups, and binds the time-away ports of the
 * customers and of the offline report. The customers' panel hangs from shopPage, so the main menu
 * must come first.
 */
#include "app/scene/SceneParts.h"
#include "core/ui/kit/Widget.h"
#include "screens/hud/ShopPage.h"
#include "shop/customers/AttractPanel.h"
#include "shop/customers/CustomerBuyPopupUIManager.h"
#include "shop/customers/CustomerEmotePopupUIManager.h"
#include "shop/customers/CustomerManager.h"
#include "shop/offline/OfflineReportScreen.h"
#include "shop/pathfinding/PathfindingManager.h"

namespace mg {

void AddCustomers(SceneParts& scene) {
    scene.root.Spawn<PathfindingManager>("PathfindingManager");

    auto& customers = scene.world.Spawn<CustomerManager>("CustomerManager");
    customers.m_Panel = kit::Make<AttractPanel>(scene.shopPage->m_AttractPlace, "AttractPanel", customers);
    // The button moves to the shop page's row of boost buttons, while the panel keeps its pointer
    // to it.
    customers.m_Panel->m_MegaBlastBtn->SetParent(*scene.shopPage->m_BoostButtonsPlace);
    Port<CustomerTimeAway>::Bind(customers);

    scene.interface.Spawn<CustomerBuyPopupUIManager>("CustomerBuyPopups");
    scene.interface.Spawn<CustomerEmotePopupUIManager>("CustomerEmotePopups");
    Port<ReportTimeAway>::Bind(scene.interface.Spawn<OfflineReportScreen>("OfflineReportScreen"));
}

}  // namespace mg
