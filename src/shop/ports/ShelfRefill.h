#pragma once

// The screen on which a shelf is filled.

#include "core/content/ShopEnums.h"

namespace mg {

class ShelfRefill {
public:
    virtual void OpenShelfScreen(int shelfArrayIndex) = 0;
    virtual void OnShelfUpgradeComplete(int shelfArrayIndex, int level) = 0;
    virtual void OnItemSold(int shelfArrayIndex, EItemType itemType, int amount) = 0;
    // The floor has changed, and with it the order in which the next-shelf button walks the shelves.
    virtual void ResetNextObjectListSequence() = 0;

protected:
    ~ShelfRefill() = default;
};

}  // namespace mg
