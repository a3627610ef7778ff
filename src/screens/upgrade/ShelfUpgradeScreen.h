#pragma once

// The pop-up that raises a placed shelf, a booster or the main counter by one level. For the main counter it also shows
// what must still be built first, or else how much the next level brings.

#include "screens/upgrade/UpgradeConfirmScreen.h"
#include "shop/ports/ShelfUpgradePrompt.h"

namespace mg {

class GenericObjectDisplayUI;
class PlacedObjectDisplay;

class ShelfUpgradeScreen final : public UpgradeConfirmScreen, public ShelfUpgradePrompt {
public:
    void OpenShelfUpgradeScreen(int shelfArrayIndex) override;
    void OnPressRequiredBuilding(int index);

private:
    void Build() override;
    EDenyActionIndex FindDenyReason() override;
    void StartUpgrade() override;

    bool IsMainCounter() const;
    void ShowWhatNextLevelUnlocks();
    void ShowRequiredBuildingToUpgradeMainCounter(const std::vector<EPlacedObjectIndex>& objects);

    Node* m_UnlockNewShelfGrp = nullptr;
    UIText* m_UnlockNewShelfText = nullptr;
    Node* m_BuildingRequiredGrp = nullptr;
    std::vector<GenericObjectDisplayUI*> m_RequiredBuildingDisplayUIList;
    Handle<PlacedObjectDisplay> m_CurrentPlacedObject;
};

}  // namespace mg
