// The saved goods: on shelves, on order and in the warehouse, and their research.

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/content/InventoryRecords.h"

namespace mg {
namespace {

using StockLines = std::vector<ShelfStockItem>;

// The item's line, appended if there is none.
ShelfStockItem& LineOf(StockLines& lines, EItemType itemType) {
    // Looking before appending keeps one line for each item type, and appending at the end keeps
    // the order of arrival. A new line starts at 0, so callers can either add to it or set it. The
    // reference is good only until the list next changes.
    const auto line = std::ranges::find(lines, itemType, &ShelfStockItem::itemType);
    return line != lines.end() ? *line : lines.emplace_back(ShelfStockItem{itemType, 0});
}

void RemoveFrom(StockLines& lines, EItemType itemType, int amount) {
    const auto line = std::ranges::find(lines, itemType, &ShelfStockItem::itemType);
    if (line == lines.end()) return;
    // Removing more than is there just ends the line: 3 less 5 gives -2, and the line is erased
    // with nothing owed. The remaining lines keep their order.
    line->count -= amount;
    if (line->count <= 0) lines.erase(line);
}

int WeightOf(const StockLines& lines) {
    int weight = 0;
    for (const ShelfStockItem& line : lines) {
        // The product is formed as a double because it can exceed an int: 50,000 units of weight
        // 50,000 come to 2.5 billion.
        AddClamped(weight, static_cast<double>(InventoryBase::GetItemWeight(line.itemType)) * line.count);
    }
    return weight;
}

// A slot outside the list throws, while the shelf operations pass over a shelf that has no entry.
StockLines& OrderOf(int slot) { return CPlayerData::m_RestockQueueList.at(slot).itemList; }
int& Warehouse(EItemType itemType) { return CPlayerData::m_StockCountList.at(Ordinal(itemType)); }

}  // namespace

void InventoryBase::ShelfAddItem(int arrayIndex, EItemType itemType, int amount) {
    // A shelf without an entry takes nothing, and the caller is not told.
    if (ShelfInventoryData* entry = FindShelfEntry(arrayIndex))
        AddClamped(LineOf(entry->itemList, itemType).count, amount);
}

void InventoryBase::ShelfRemoveItem(int arrayIndex, EItemType itemType, int removeAmount) {
    if (ShelfInventoryData* entry = FindShelfEntry(arrayIndex)) RemoveFrom(entry->itemList, itemType, removeAmount);
}

void InventoryBase::ShelfSetItem(int arrayIndex, EItemType itemType, int amount) {
    // Setting 0 keeps the line and its place in the order, whereas removing down to 0 erases it.
    if (ShelfInventoryData* entry = FindShelfEntry(arrayIndex)) LineOf(entry->itemList, itemType).count = amount;
}

const std::vector<ShelfStockItem>& InventoryBase::GetShelfItemList(int arrayIndex) {
    // A reference is returned, so the empty list has to outlive the call.
    static const StockLines none;
    const ShelfInventoryData* entry = FindShelfEntry(arrayIndex);
    return entry ? entry->itemList : none;
}

std::vector<ShelfStockItem>* InventoryBase::FindShelfItemList(int arrayIndex) {
    ShelfInventoryData* entry = FindShelfEntry(arrayIndex);
    return entry ? &entry->itemList : nullptr;
}

bool InventoryBase::GetShelfHasItem(int arrayIndex, EItemType itemType, int amount) {
    const StockLines& lines = GetShelfItemList(arrayIndex);
    const auto line = std::ranges::find(lines, itemType, &ShelfStockItem::itemType);
    // An amount of 0 is still false when the item has no line.
    return line != lines.end() && line->count >= amount;
}

int InventoryBase::GetShelfCurrentCapacity(int arrayIndex) { return WeightOf(GetShelfItemList(arrayIndex)); }

void InventoryBase::RestockQueueAddItem(int arrayIndex, EItemType itemType, int amount) {
    AddClamped(LineOf(OrderOf(arrayIndex), itemType).count, amount);
}

void InventoryBase::RestockQueueRemoveItem(int arrayIndex, EItemType itemType, int removeAmount) {
    RemoveFrom(OrderOf(arrayIndex), itemType, removeAmount);
}

void InventoryBase::RestockQueueSetItem(int arrayIndex, EItemType itemType, int amount) {
    LineOf(OrderOf(arrayIndex), itemType).count = amount;
}

BigNumberValue InventoryBase::GetTotalRestockCost(int arrayIndex) {
    BigNumberValue total;
    for (const ShelfStockItem& line : OrderOf(arrayIndex)) {
        // An order can hold lines set to 0, and they add nothing to the cost.
        if (line.count <= 0) continue;
        BigNumberValue cost = GetItemCost(line.itemType);
        // The price is for one unit, so it is multiplied before it is added: 3 units at 20 and 2
        // at 50 make 160.
        cost.MultiplyValue(static_cast<float>(line.count));
        total.AddValue(cost);
    }
    return total;
}

int InventoryBase::GetRestockerCurrentCapacity(int arrayIndex) { return WeightOf(OrderOf(arrayIndex)); }

void InventoryBase::AddStock(EItemType itemType, int addCount) { AddClamped(Warehouse(itemType), addCount); }
// Nothing is tested here, so the caller must have compared the amount with GetStockAmount
// beforehand.
void InventoryBase::ReduceStock(EItemType itemType, int reduceCount) { Warehouse(itemType) -= reduceCount; }
int InventoryBase::GetStockAmount(EItemType itemType) { return Warehouse(itemType); }

std::vector<EItemType> InventoryBase::GetAvailableItemType(bool isReverse) {
    std::vector<EItemType> available;
    // The position in the list is the item's ordinal, so the result is in ascending order of type.
    // Counts of 0, 4, 0 and 2 give types 1 and 3, or 3 and 1 when reversed.
    for (int type = 0; type < std::ssize(CPlayerData::m_StockCountList); ++type) {
        if (CPlayerData::m_StockCountList[type] > 0) available.push_back(static_cast<EItemType>(type));
    }
    if (isReverse) std::ranges::reverse(available);
    return available;
}

int InventoryBase::GetItemLevel(EItemType itemType) {
    return itemType == EItemType::None ? 0 : CPlayerData::m_UpgradeItemLevelList.at(Ordinal(itemType));
}

// Level 0 means locked, so the first research of an item, from 0 to 1, is what unlocks it.
bool InventoryBase::IsItemTypeUnlocked(EItemType itemType) { return GetItemLevel(itemType) > 0; }

void InventoryBase::StartItemUpgrade(EItemType itemType) {
    // A second start is ignored while research is running, so it neither changes the item nor
    // loses the time already passed.
    if (CPlayerData::m_IsUpgradingItem) return;
    CPlayerData::m_UpgradeItemTimePassed = 0;
    CPlayerData::m_IsUpgradingItem = true;
    CPlayerData::m_UpgradeItemType = itemType;
}

void InventoryBase::AddItemUpgradeTimer(int timeAdd) {
    if (CPlayerData::m_IsUpgradingItem && CPlayerData::m_UpgradeItemType != EItemType::None) {
        AddClamped(CPlayerData::m_UpgradeItemTimePassed, timeAdd);
    }
}

void InventoryBase::StopItemUpgrade() {
    // The item type is left as it was, so the flag, and not the type, tells whether research is
    // running.
    CPlayerData::m_IsUpgradingItem = false;
    CPlayerData::m_UpgradeItemTimePassed = 0;
}

void InventoryBase::LevelUpItem() {
    // Since the type outlasts the research, this test is what keeps a repeated call from raising
    // the same item again.
    if (!CPlayerData::m_IsUpgradingItem) return;
    ++CPlayerData::m_UpgradeItemLevelList.at(Ordinal(CPlayerData::m_UpgradeItemType));
    StopItemUpgrade();
}

}  // namespace mg
