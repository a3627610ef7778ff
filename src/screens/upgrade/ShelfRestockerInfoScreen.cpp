/*
 * Fills one shared pop-up with the present level of either a placed object or a vehicle, then
 * opens it. No next level or price is shown. Since both kinds use the same two bars, each opening
 * must set their visibility anew.
 */
#include "screens/upgrade/ShelfRestockerInfoScreen.h"

#include "core/content/RestockerData.h"
#include "screens/upgrade/LevelStats.h"
#include "screens/upgrade/UpgradeBarUI.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {

void ShelfRestockerInfoScreen::OpenShelfUpgradeScreen(int shelfArrayIndex) {
    const PlacedObjectDisplay& object = *PlaceObjectManager::GetPlacedObject(shelfArrayIndex);
    ShowSubject(*object.m_ShelfData);
    ShowLevel("Level XXX"_t, object.m_Level, object.IsMaxLevel());
    ShowObjectStat(*m_UpgradeFillBarList[0], *object.m_ShelfData, object.m_Level, StatView::Current);
    // An object has a single stat, and the second bar may still be on from a vehicle.
    m_UpgradeFillBarList[1]->GetNode().SetActive(false);
    OpenScreen();
}

void ShelfRestockerInfoScreen::OpenRestockerInfoScreen(int arrayIndex) {
    const RestockerObject& vehicle = *RestockerObjectManager::GetRestocker(arrayIndex);
    ShowSubject(*vehicle.m_RestockerData);
    ShowLevel("Level XXX"_t, vehicle.m_Level, vehicle.IsMaxLevel());
    ShowVehicleStats(*m_UpgradeFillBarList[0], *m_UpgradeFillBarList[1], *vehicle.m_RestockerData, vehicle.m_Level,
                     StatView::Current);
    // An object shown earlier may have hidden either bar, and ShowVehicleStats fills them without
    // switching them on.
    for (UpgradeBarUI* bar : m_UpgradeFillBarList) bar->GetNode().SetActive(true);
    OpenScreen();
}

}  // namespace mg
