#pragma once

// What the inventory asks about the live objects on the shop floor. The placement manager plays this role.

#include "core/content/ShopEnums.h"

namespace mg {

struct ShelfData;

struct PlacedObjectStatus {
    const ShelfData* shelfData = nullptr;
    int level = 0;
    bool isUpgrading = false;
    float priceBoostMultiplier = 1;
};

class PlacedObjects {
public:
    virtual ~PlacedObjects() = default;

    virtual int GetPlacedObjectCount() const = 0;
    virtual PlacedObjectStatus GetPlacedObjectStatus(int shelfIndex) const = 0;
    virtual int GetCurrentUpgradingObjectCount() const = 0;
    virtual float GetGlobalBoosterPower(EBoosterEffect effect) const = 0;
    // False while a load removes the objects beyond their building limit.
    virtual bool CanUpdateShelfLevelData() const = 0;
};

}  // namespace mg
