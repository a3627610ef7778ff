/*
 * Passes the calls of the FloorTaps, PlacedObjects and BuildTimeAway ports straight on to
 * PlaceObjectManager, and keeps no state of its own. Some go to the manager's static operations;
 * those that go through Instance() need the manager to exist by then. The count and the indices
 * are those of the manager's own list, so they hold only as long as that list stays unchanged.
 */
#pragma once

// The placement manager in the roles that the core asks for. They are played apart from it because the manager offers
// the same names as static operations.

#include "core/content/ports/PlacedObjects.h"
#include "core/ports/FloorTaps.h"
#include "core/ports/TimeAwayReceiver.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

class PlacementRoles final : public Component, public FloorTaps, public PlacedObjects, public BuildTimeAway {
    using Manager = PlaceObjectManager;

    void SetDontAllowTap() override { Manager::SetDontAllowTap(); }

    int GetPlacedObjectCount() const override { return static_cast<int>(Manager::GetPlacedObjectList().size()); }
    // `shelfIndex` must name an object that the manager holds, since the result is dereferenced at
    // once.
    PlacedObjectStatus GetPlacedObjectStatus(int shelfIndex) const override {
        const PlacedObjectDisplay& object = *Manager::GetPlacedObject(shelfIndex);
        return {object.GetShelfData(), object.GetShelfLevel(), object.IsShelfUpgading(),
                object.GetPriceBoostMultiplier()};
    }
    int GetCurrentUpgradingObjectCount() const override { return Manager::GetCurrentUpgradingObjectCount(); }
    float GetGlobalBoosterPower(EBoosterEffect effect) const override { return Manager::GetGlobalBoosterPower(effect); }
    bool CanUpdateShelfLevelData() const override { return Manager::Instance()->CanUpdateShelfLevelData(); }

    void EvaluateOfflineTimePassed(int seconds) override { Manager::Instance()->EvaluateOfflineTimePassed(seconds); }
    bool IsLayoutLoaded() const override { return Manager::Instance()->IsLayoutLoaded(); }
    void ResetUpgradedPlacedObject() override { Manager::ResetUpgradedPlacedObject(); }
};

}  // namespace mg
