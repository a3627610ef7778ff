/*
 * Offers the next level of a placed object and starts the upgrade. The main counter gets two extra
 * notes: the objects it still requires, or how much the next level unlocks. The required objects
 * take precedence and hide the other note.
 */
#include "screens/upgrade/ShelfUpgradeScreen.h"

#include "core/content/InventoryBase.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "screens/upgrade/LevelStats.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

void ShelfUpgradeScreen::OpenShelfUpgradeScreen(int shelfArrayIndex) {
    m_CurrentPlacedObject = PlaceObjectManager::GetPlacedObject(shelfArrayIndex);
    const ShelfData& data = *m_CurrentPlacedObject->m_ShelfData;
    ShowSubject(data);
    ShowOffer(data, m_CurrentPlacedObject->m_Level);
    ShowObjectStat(*m_UpgradeFillBarList[0], data, m_Level, StatView::WithNextLevel);
    // Must come before the resources are evaluated: the deny tests may hide this note again when
    // objects are still required.
    ShowWhatNextLevelUnlocks();
    EvaluateEnoughResources();
    OpenScreen();
}

bool ShelfUpgradeScreen::IsMainCounter() const {
    return m_CurrentPlacedObject->m_ObjectIndex == EPlacedObjectIndex::MainCounter;
}

void ShelfUpgradeScreen::ShowWhatNextLevelUnlocks() {
    m_UnlockNewShelfGrp->SetActive(false);
    if (!IsMainCounter() || IsMaxLevel()) return;
    const int next = m_Level + 1;
    const std::size_t objects = InventoryBase::GetUnlockedShelfWhenUpgradeMainCounter(next).size();
    // Only new objects bring up the note, though the total counts vehicles and items too. With 2
    // objects, 1 vehicle and 3 items it says 6; with 3 items alone it stays hidden.
    if (objects == 0) return;
    const std::size_t total = objects + InventoryBase::GetUnlockedRestockerWhenUpgradeMainCounter(next).size() +
                              InventoryBase::GetUnlockedItemWhenUpgradeMainCounter(next).size();
    m_UnlockNewShelfText->SetText("Upgrading will unlock XXX new shop items"_t, total);
    m_UnlockNewShelfGrp->SetActive(true);
}

// Also refreshes the tiles of required objects, so the panel and the reason rest on the same list.
// For anything but the main counter the list is empty, which hides the tiles and passes the test.
EDenyActionIndex ShelfUpgradeScreen::FindDenyReason() {
    std::vector<EPlacedObjectIndex> required;
    if (IsMainCounter()) {
        required = InventoryBase::GetObjectRequiredToUpgradeMainCounter(InventoryBase::GetMainCounterLevel());
    }
    ShowRequiredBuildingToUpgradeMainCounter(required);
    return DenyTests(m_Cost)
        .FailIf(IsMaxLevel(), EDenyActionIndex::MaxLevel)
        .Builder(m_CurrentPlacedObject->m_ShelfData->requireBuilder)
        .Money()
        .Fame()
        .FailIf(!required.empty(), EDenyActionIndex::RequireBuildAllObjectFirst)
        .MainCounterLevel()
        .Reason();
}

void ShelfUpgradeScreen::ShowRequiredBuildingToUpgradeMainCounter(const std::vector<EPlacedObjectIndex>& objects) {
    m_BuildingRequiredGrp->SetActive(!objects.empty());
    if (objects.empty()) return;
    m_UnlockNewShelfGrp->SetActive(false);
    // With 2 required objects the first two tiles show and the others are switched off. Objects
    // beyond the last tile are not shown but still block the upgrade.
    for (std::size_t i = 0; i < m_RequiredBuildingDisplayUIList.size(); ++i) {
        GenericObjectDisplayUI& tile = *m_RequiredBuildingDisplayUIList[i];
        tile.GetNode().SetActive(i < objects.size());
        if (i >= objects.size()) continue;
        tile.ShowPlacedObjectRequired(objects[i]);
        tile.GetNode().SetName(fmt::format("Required_{}", EnumName(objects[i])));
    }
}

void ShelfUpgradeScreen::OnPressRequiredBuilding(int index) {
    // `index` is the position of the pressed tile, and the tile itself remembers which object it
    // shows.
    const EPlacedObjectIndex required = m_RequiredBuildingDisplayUIList[index]->m_CurrentPlacedObjectIndex;
    CloseScreen();
    ShopGameMode::OpenBuildObjectScreen(required);
}

void ShelfUpgradeScreen::StartUpgrade() {
    m_CurrentPlacedObject->StartShelfUpgrade();
    CloseScreen();
}

}  // namespace mg
