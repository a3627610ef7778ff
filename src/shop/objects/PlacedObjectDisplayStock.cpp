// What a shelf holds, and how its label and its slots show that.

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/StockDrawing.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

namespace {

// Anything at all shows as 1 %.
int FillPercent(int current, int max) {
    // Also keeps a capacity of 0 out of the division.
    if (max <= 0 || current <= 0) return 0;
    // Rounded down, so 199 of 200 shows as 99 and a shelf reads 100 only once it is full.
    return std::max(1, FloorToInt(static_cast<float>(current) / max * 100));
}

}  // namespace

// Like the other two changes, this goes straight to the inventory under the object's index. The
// label and the slots show it after UpdateCapacityUI, so several changes can share one refresh.
void PlacedObjectDisplay::AddStockItem(EItemType itemType, int amount) {
    InventoryBase::ShelfAddItem(m_Index, itemType, amount);
}

void PlacedObjectDisplay::RemoveStockItem(EItemType itemType, int amount) {
    InventoryBase::ShelfRemoveItem(m_Index, itemType, amount);
}

void PlacedObjectDisplay::SetStockItem(EItemType itemType, int amount) {
    InventoryBase::ShelfSetItem(m_Index, itemType, amount);
}

// The capacity is looked up by level, so a new level must be set before this call.
void PlacedObjectDisplay::UpdateCapacityUI() {
    if (m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) return;
    SetCapacityUI(
        FillPercent(InventoryBase::GetShelfCurrentCapacity(m_Index), m_ShelfData->GetShelfCapacityMax(m_Level)));
}

void PlacedObjectDisplay::SetCapacityUI(int percent) {
    if (m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) return;
    if (m_PlacedObjectUI) m_PlacedObjectUI->UpdateCapacityPercentText(percent);
    // The slots are redrawn even when the object has no label.
    UpdateItemMesh();
}

void PlacedObjectDisplay::UpdateItemMesh() {
    // Null also for a model without Pack markers, which has no slots to draw.
    if (!m_ShelfItemPackDisplayGrp) return;
    DrawStock(*m_ShelfItemPackDisplayGrp, InventoryBase::GetShelfItemList(m_Index),
              m_ShelfData->GetShelfCapacityMax(m_Level));
}

void PlacedObjectDisplay::UpdateCardDisplayCapacityUI() {
    if (!IsDisplayCase() || !m_PlacedObjectUI) return;
    // Counts the entries that hold a card, not the length of the list. The limit is a shop-wide
    // booster power, not a property of this object.
    const auto count = std::ranges::count_if(CPlayerData::m_SaleCardDataList, &SaleCardData::HasCard);
    const float limit = PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::SellCardLimit);
    m_PlacedObjectUI->UpdateSellCardCapcityPercentText(static_cast<int>(count), RoundToInt(limit));
}

}  // namespace mg
