/*
 * Gives inventory tests an adjustable shop floor and a new player's data. One fake object answers
 * for both the placed objects and the vehicles, and tests change its public fields between calls
 * to steer the code under test.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/content/InventoryBase.h"
#include "core/content/ports/LiveVehicles.h"
#include "core/content/ports/PlacedObjects.h"
#include "core/player/CPlayerData.h"

namespace mg {

// A shop floor whose answers the test sets.
struct FakeFloor : PlacedObjects, LiveVehicles {
    std::vector<PlacedObjectStatus> objects;
    int upgrading = 0;
    float boosterPower = 0;
    bool canUpdateLevels = true;

    int GetPlacedObjectCount() const override { return static_cast<int>(objects.size()); }
    // The checked access throws on an index that was never placed.
    PlacedObjectStatus GetPlacedObjectStatus(int shelfIndex) const override { return objects.at(shelfIndex); }
    int GetCurrentUpgradingObjectCount() const override { return upgrading; }
    float GetGlobalBoosterPower(EBoosterEffect) const override { return boosterPower; }
    bool CanUpdateShelfLevelData() const override { return canUpdateLevels; }
};

// A new player's lists, over that floor.
class InventoryFixture : public testing::Test {
protected:
    InventoryFixture() {
        // The floor is a member, so it already exists when it is bound here. Player data is
        // static, and rebuilding its lists keeps one test's changes from the next.
        Port<PlacedObjects>::Bind(m_Floor);
        Port<LiveVehicles>::Bind(m_Floor);
        CPlayerData::CreateDefaultLists();
    }

    FakeFloor m_Floor;
};

}  // namespace mg
