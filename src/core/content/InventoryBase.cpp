// The lookups over items, objects and vehicles.

#include "core/content/InventoryBase.h"

#include <algorithm>

#include "core/content/LevelRules.h"
#include "core/content/ports/PlacedObjects.h"

namespace mg {
namespace {

constexpr float kSecondsPerGem = 300;

const ShelfDataAsset& Shelves() { return GameContent::Get().shelves; }
const StockItemDataAsset& Stock() { return GameContent::Get().stock; }

template <class Record>
const Record& RecordOfItem(const std::vector<Record>& records, EItemType itemType) {
    // None shares one blank record, static so that the returned reference stays valid. Any other
    // type is used as a position, and one outside the list throws.
    static const Record empty{};
    return itemType == EItemType::None ? empty : records.at(Ordinal(itemType));
}

// The displayed shelves, then the displayed boosters, that pass the test.
std::vector<EPlacedObjectIndex> CountedKinds(std::predicate<const ShelfData&> auto test) {
    std::vector<EPlacedObjectIndex> kinds;
    const auto collect = [&](EPlacedObjectType type, const std::vector<EPlacedObjectIndex>& displayed) {
        // The result follows the order of the shelf records, not that of the displayed list. A
        // kind needs both the right type and a place in the displayed list, and one displayed
        // twice is still added once.
        for (const ShelfData* data : InventoryBase::GetShelfDataListBasedOnType(type)) {
            if (std::ranges::count(displayed, data->objectIndex) > 0 && test(*data)) kinds.push_back(data->objectIndex);
        }
    };
    collect(EPlacedObjectType::Shelf, Shelves().m_DisplayedShelfIndexList);
    collect(EPlacedObjectType::Booster, Shelves().m_DisplayedBoosterIndexList);
    return kinds;
}

}  // namespace

const std::vector<EItemType>& InventoryBase::GetShownItemType() { return Stock().m_ShownItemType; }

const ItemData& InventoryBase::GetItemData(EItemType itemType) {
    return RecordOfItem(Stock().m_ItemDataList, itemType);
}

const ItemMeshData& InventoryBase::GetItemMeshData(EItemType itemType) {
    return RecordOfItem(Stock().m_ItemMeshDataList, itemType);
}

std::string InventoryBase::GetItemName(EItemType itemType) { return GetItemData(itemType).GetName(); }
int InventoryBase::GetItemWeight(EItemType itemType) { return GetItemData(itemType).itemWeight; }
const Sprite* InventoryBase::GetItemIconSprite(EItemType itemType) { return GetItemData(itemType).icon; }
float InventoryBase::GetItemIconSpriteScale(EItemType itemType) { return GetItemData(itemType).iconScale; }

// The price for the item's current level shifted by `levelOffset`, so an offset of 1 prices the
// next level. The shelf's boost comes last and multiplies the whole sum: a base of 10, a rise of 5
// and a boost of 2 give 30, where boosting before the rise would give 25. Pass kNoShelf to leave
// the boost out.
BigNumberValue InventoryBase::GetItemPrice(EItemType itemType, int shelfArrayIndex, int levelOffset) {
    if (itemType == EItemType::None) return {};
    const ItemData& item = GetItemData(itemType);
    BigNumberValue price = item.sellPrice;
    price.AddValue(item.GetIncreasedSellPrice(GetItemLevel(itemType) + levelOffset, false));
    if (shelfArrayIndex != kNoShelf) {
        price.MultiplyValue(Port<PlacedObjects>::Get().GetPlacedObjectStatus(shelfArrayIndex).priceBoostMultiplier);
    }
    return price;
}

// Unlike the price, the cost ignores the item's current level and counts only the offset. A base
// of 10 with an increase of 3 and an offset of 2 gives 16, and an offset of zero or less gives the
// base cost.
BigNumberValue InventoryBase::GetItemCost(EItemType itemType, int levelOffset) {
    const ItemData& item = GetItemData(itemType);
    BigNumberValue cost = item.baseCost;
    if (levelOffset > 0) {
        BigNumberValue increase = item.priceIncreasePerLevel;
        increase.MultiplyValue(static_cast<float>(levelOffset));
        cost.AddValue(increase);
    }
    return cost;
}

const ShelfData* InventoryBase::GetShelfData(EPlacedObjectIndex objectIndex) { return Shelves().Find(objectIndex); }

// The pointers lead into the loaded content, which lasts for the whole run, so callers may keep
// them.
std::vector<const ShelfData*> InventoryBase::GetShelfDataListBasedOnType(EPlacedObjectType type) {
    std::vector<const ShelfData*> records;
    for (const ShelfData& data : Shelves().m_ShelfDataList) {
        if (data.objectType == type) records.push_back(&data);
    }
    return records;
}

const RestockerData* InventoryBase::GetRestockerData(ERestockerType restockerType) {
    return Shelves().Find(restockerType);
}

const std::vector<ERestockerType>& InventoryBase::GetRestockerSequenceList() {
    return Shelves().m_RestockerSequenceListShort;
}

// The kind must have a shelf record, since the pointer is used without a test.
int InventoryBase::GetCreatedShelfCountLimit(EPlacedObjectIndex objectIndex) {
    return GetShelfData(objectIndex)->GetBuildingLimit(GetMainCounterLevel());
}

int InventoryBase::GetCreateShelfMainCounterLevelRequirement(EPlacedObjectIndex objectIndex) {
    const int limit = GetCreatedShelfCountLimit(objectIndex);
    // While another copy is allowed right now, the current level is already enough.
    if (GetCreatedShelfCount(objectIndex) < limit) return GetMainCounterLevel();

    const std::vector<int>& limits = GetShelfData(objectIndex)->GetBuildingLimitList();
    // Finds the first level whose limit beats the current one. With limits 1, 1, 2, 3 at level 1
    // and one copy built, the limit is 1 and the answer is level 2. A result of 0 means that no
    // level allows more.
    const auto higher = std::ranges::find_if(limits, [limit](int entry) { return entry > limit; });
    return higher != limits.end() ? static_cast<int>(higher - limits.begin()) : 0;
}

int InventoryBase::GetShelfMaxCapacity(int arrayIndex) {
    const PlacedObjectStatus shelf = Port<PlacedObjects>::Get().GetPlacedObjectStatus(arrayIndex);
    return shelf.shelfData->GetShelfCapacityMax(shelf.level);
}

int InventoryBase::GetRestockerMaxCapacity(int arrayIndex) {
    const RestockerData* vehicle = GetRestockerData(GetRestockerType(arrayIndex));
    // A slot whose vehicle type has no record holds nothing.
    return vehicle ? vehicle->GetCapactiy(GetRestockerLevel(arrayIndex)) : 0;
}

// Each started span of 300 seconds costs a whole gem: 300 seconds cost 1, 301 cost 2 and 0 cost
// nothing.
int InventoryBase::GetGemCostBasedOnTime(float time) { return CeilToInt(time / kSecondsPerGem); }

// The number of builders owned picks the entry, so with two owned the third costs entry 2.
int InventoryBase::GetBuilderGemCost() { return AtLevel(Shelves().m_BuilderGemCostList, GetTotalBuilderCount()); }

std::vector<EPlacedObjectIndex> InventoryBase::GetUnlockedShelfWhenUpgradeMainCounter(int mainCounterLevel) {
    return CountedKinds([mainCounterLevel](const ShelfData& data) {
        // A kind counts whenever its limit rises at this level, so further copies are reported as
        // well as the first. A rise from 1 to 3 still lists it once.
        return data.GetBuildingLimit(mainCounterLevel - 1) < data.GetBuildingLimit(mainCounterLevel);
    });
}

std::vector<ERestockerType> InventoryBase::GetUnlockedRestockerWhenUpgradeMainCounter(int mainCounterLevel) {
    std::vector<ERestockerType> types;
    for (const RestockerData& vehicle : Shelves().m_RestockerDataList) {
        // The requirement of vehicle level 0 is the one for getting it at all. Testing for
        // equality leaves out vehicles that earlier levels unlocked.
        if (vehicle.GetUpgradeMainCounterLevelRequirement(0) == mainCounterLevel)
            types.push_back(vehicle.restockerType);
    }
    return types;
}

std::vector<EItemType> InventoryBase::GetUnlockedItemWhenUpgradeMainCounter(int mainCounterLevel) {
    std::vector<EItemType> items;
    // Only shown items are reported, in their shown order, by the same level 0 rule as the
    // vehicles.
    for (const EItemType item : GetShownItemType()) {
        if (GetItemData(item).GetUpgradeMainCounterLevelRequirement(0) == mainCounterLevel) items.push_back(item);
    }
    return items;
}

std::vector<EPlacedObjectIndex> InventoryBase::GetObjectRequiredToUpgradeMainCounter(int mainCounterLevel) {
    return CountedKinds([mainCounterLevel](const ShelfData& data) {
        // The two tests depend on each other. When fewer copies stand than the limit allows, the
        // requirement is the current main-counter level, so a kind passes only if
        // `mainCounterLevel` is that level. For any other level the list is empty.
        return GetCreateShelfMainCounterLevelRequirement(data.objectIndex) == mainCounterLevel &&
               GetCreatedShelfCount(data.objectIndex) < GetCreatedShelfCountLimit(data.objectIndex);
    });
}

}  // namespace mg
