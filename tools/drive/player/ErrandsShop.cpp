// Building, upgrading, researching and stocking.

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/player/Errands.h"
#include "drive/player/FloorPlan.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"

namespace mg::drive {
namespace {

void Select(Hands& hands, const PlacedObjectDisplay& object) {
    // A tall neighbour may hide some of its cells.
    for (const Cell cell : object.GetCoordinateAreaList()) {
        hands.TapOn(MiddleOf(cell));
        // The tap may have picked a neighbour, so the selection is compared with this very object.
        if (PlaceObjectManager::IsInEditMode() && PlaceObjectManager::GetCurrentSelectedPlacedObject() == &object)
            return;
        ReturnToFloor(hands);
    }
    throw Setback(object.GetNode().Name() + " cannot be selected");
}

void PickRow(Hands& hands, const std::string& row) {
    hands.ScrollTo(row);
    hands.Press(row);
}

}  // namespace

void Build(Hands& hands, EPlacedObjectIndex kind) {
    const ShelfData& data = *InventoryBase::GetShelfData(kind);
    const std::optional<Cell> place = FindPlaceFor(data);
    // Thrown before the first gesture, so no screen is left open.
    if (!place) throw Setback("the open rooms have no place for " + EnumName(kind));

    // A new object appears in the middle of the view.
    hands.LookAt(MiddleOf(*place));
    hands.Press("BuildButton");
    // Boosters are picked from their own tab, all other kinds from Tab0.
    hands.Press(data.objectType == EPlacedObjectType::Booster ? "BuildObjectSliderScreen/Tab1"
                                                              : "BuildObjectSliderScreen/Tab0");
    PickRow(hands, "BuildObjectSliderScreen/Row_" + EnumName(kind));
    hands.Expect("the new object is in hand", PlaceObjectManager::IsInCreateMode);

    const PlacementPreview& preview = PlaceObjectManager::Instance()->GetPreview();
    hands.Wait(0.3f);
    // The drag starts from the cell where the preview is now, read after the wait, as it need not
    // be the cell that the view was moved to.
    hands.Carry(MiddleOf(preview.GetCurrentCoordinate()), MiddleOf(*place));
    // Checked before PlaceButton is pressed, since a drag that ends a cell off would build there.
    hands.Expect("the new object is at its place", [&] { return preview.GetCurrentCoordinate() == *place; });
    // Counted before placing, because the player may own some of this kind: with 2 owned, only 3
    // or more shows success.
    const int owned = InventoryBase::GetCreatedShelfCount(kind);
    hands.Press("PlaceButton");
    hands.Expect("the build starts", [&] { return InventoryBase::GetCreatedShelfCount(kind) > owned; });
}

void Upgrade(Hands& hands, const PlacedObjectDisplay& object) {
    // Leaves the object selected in edit mode, so that the upgrade button refers to it.
    Select(hands, object);
    hands.Press("UpgradeButton");
    hands.Press("ShelfUpgradeScreen/Confirm");
    hands.Expect("the upgrade starts", [&] { return object.m_IsShelfUpgrading; });
}

void Research(Hands& hands, EItemType item) {
    hands.Press("ResearchButton");
    PickRow(hands, "ItemUnlockSliderScreen/Row_" + EnumName(item));
    hands.Press("ItemUpgradeScreen/Confirm");
    hands.Expect("the research starts", [] { return CPlayerData::m_IsUpgradingItem; });
}

void SwitchOnRefill(Hands& hands) {
    Select(hands, *PlaceObjectManager::GetPlacedObjectWithHighestLevel(EPlacedObjectIndex::MainCounter));
    hands.Press("RefillButton");
    // As with the vehicles, AutoOff is the button to press while the switch is off, so this errand
    // is for that state only.
    hands.Press("ShelfScreen/AutoOff");
    hands.Expect("automatic refill is on", [] { return CPlayerData::m_AutoRefillEnabled; });
}

}  // namespace mg::drive
