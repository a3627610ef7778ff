#pragma once

// The build catalogue: shelves, boosters and decorations on three tabs. Picking a card starts placing that object.
// Badges count what can still be built at the main counter's level.

#include "core/content/ShopEnums.h"
#include "core/ui/GenericSliderScreen.h"
#include "core/ui/kit/Buttons.h"
#include "shop/ports/BuildCatalogue.h"

namespace mg {

class BuildObjectUI;
class CountBadge;

class BuildObjectSliderScreen final : public GenericSliderScreen, public BuildCatalogue {
public:
    // With a target it opens on that object's tab and points at its card. Whatever was being edited is let go first.
    void OpenBuildObjectScreen(EPlacedObjectIndex gotoObject) override;
    void OnPressSelectCategory(int index);
    void OnBuildObjectSelected(EPlacedObjectIndex objectIndex);
    void EvaluateHasUpgrade();

    // The total, on the button that opens the catalogue.
    Handle<CountBadge> m_Notification;

private:
    enum Category { kShelves, kBoosters, kDecorations };

    void Build() override;
    void Awake() override;
    void OnEnable() override;
    void Init() override;
    void OnOpenScreen() override;

    static Category CategoryOf(EPlacedObjectIndex objectIndex);
    static const std::vector<EPlacedObjectIndex>& DisplayList(int category);
    static int LongestDisplayList();
    void RefreshUI();
    void PointAt(EPlacedObjectIndex objectIndex);
    template <class Record>
    void OnShopChanged(const Record&) {
        EvaluateHasUpgrade();
    }

    std::vector<BuildObjectUI*> m_BuildObjectUIList;
    std::vector<BuildObjectUI*> m_ActiveLocalUIList;
    Node* m_VerticalLayoutGrp2 = nullptr;
    kit::TabBar* m_Tabs = nullptr;
    UIText* m_CategoryText = nullptr;
    CountBadge* m_ShelvesNotification = nullptr;
    CountBadge* m_BoostersNotification = nullptr;
    int m_CurrentCategoryIndex = kShelves;
};

}  // namespace mg
