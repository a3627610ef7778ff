#pragma once

// The shop's inventory as player state keeps it. Type names, field names and field order are part of the save format.

#include <vector>

#include "core/content/ShopEnums.h"

namespace mg {

// One object of the layout. Its position in the layout list is its shelf index.
struct PlacedObjectData {
    int m_ObjectIndex = 0;
    int m_OrientationIndex = 0;
    int m_CurrentCoordinateX = 0;
    int m_CurrentCoordinateY = 0;

    bool operator==(const PlacedObjectData&) const = default;
};

// One owned object, placed or in storage, or one builder.
struct ShelfLevelData {
    bool isPlaced = false;
    int objectIndex = 0;
    int level = 0;

    bool operator==(const ShelfLevelData&) const = default;
};

// One line of a shelf's stock or of a vehicle's order.
struct ShelfStockItem {
    EItemType itemType{};
    int count = 0;

    bool operator==(const ShelfStockItem&) const = default;
};

// The level, stock and build timer of one placed object.
struct ShelfInventoryData {
    int shelfIndex = 0;
    int level = 0;
    std::vector<ShelfStockItem> itemList{};
    bool isUpgrading = false;
    int upgradeTimePassed = 0;

    bool operator==(const ShelfInventoryData&) const = default;
};

// One vehicle slot. Level 0 is locked.
struct Restocker {
    ERestockerType type{};
    int level = 0;
    bool isUpgrading = false;
    int upgradeTimePassed = 0;

    bool operator==(const Restocker&) const = default;
};

// The standing order of one vehicle slot, and how far its delivery has come.
struct RestockQueue {
    bool finishRestocking = false;
    bool isRestocking = false;
    int timePassed = 0;
    std::vector<ShelfStockItem> itemList{};

    bool operator==(const RestockQueue&) const = default;
};

}  // namespace mg
