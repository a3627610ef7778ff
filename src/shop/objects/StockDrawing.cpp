/*
 * Brings a shelf's slots into line with its stock by changing only the slots that have to change.
 * DrawStock first empties the slots of sold-out types, which makes room, then gives stocked types
 * without a slot their first one, and only then hands out extra slots by weight. What the slots
 * show now is the only state carried between calls.
 */
#include "shop/objects/StockDrawing.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "engine/render/Model.h"
#include "shop/objects/PlacedObjectShelfItemPackDisplayGrp.h"

namespace mg {

namespace {

using Slots = PlacedObjectShelfItemPackDisplayGrp;

int CountShown(const Slots& slots, EItemType type) {
    return static_cast<int>(std::ranges::count(slots.GetShelfDisplayedItemType(), type));
}

// Fills the first empty slots or empties the type's last ones, until it shows in `wanted` or no slot is left.
void ShowInSlots(Slots& slots, EItemType type, int wanted) {
    const std::vector<EItemType>& shown = slots.GetShelfDisplayedItemType();
    int count = CountShown(slots, type);
    for (int slot = 0; slot < std::ssize(shown) && count < wanted; ++slot) {
        if (shown[slot] != EItemType::None) continue;
        slots.SetMesh(slot, InventoryBase::GetItemMeshData(type).mesh->mesh, {}, type);
        ++count;
    }
    // Needs no lower bound on the slot: as long as `wanted` is not negative, a count above it
    // means that another slot of this type lies further down.
    for (int slot = std::ssize(shown) - 1; count > wanted; --slot) {
        if (shown[slot] != type) continue;
        slots.SetMesh(slot, nullptr, {}, EItemType::None);
        --count;
    }
}

void ClearSoldOut(Slots& slots, std::span<const ShelfStockItem> stock) {
    for (const EItemType type : slots.GetShelfDisplayedItemType()) {
        const auto isHeld = [type](const ShelfStockItem& item) { return item.itemType == type && item.count > 0; };
        if (type != EItemType::None && std::ranges::none_of(stock, isHeld)) ShowInSlots(slots, type, 0);
    }
}

}  // namespace

void DrawStock(Slots& slots, std::span<const ShelfStockItem> stock, int maxCapacity) {
    ClearSoldOut(slots, stock);
    for (const ShelfStockItem& item : stock) {
        if (item.count > 0 && CountShown(slots, item.itemType) == 0) ShowInSlots(slots, item.itemType, 1);
    }

    const int slotCount = std::ssize(slots.GetShelfDisplayedItemType());
    // The capacity that one slot stands for, rounded down. With no slots, or fewer units of
    // capacity than slots, it is zero and the division below must not be reached.
    const int share = slotCount > 0 ? maxCapacity / slotCount : 0;
    if (share <= 0) return;
    for (const ShelfStockItem& item : stock) {
        const float amount = static_cast<float>(InventoryBase::GetItemWeight(item.itemType)) * item.count;
        // With a share of 20, a weight of 50 gives (50 - 20) / 20 = 1.5, rounded up to 2 extra
        // slots, so 3 in all.
        const int extraSlots = std::min(CeilToInt((amount - share) / share), slotCount);
        // Down to one share, a type keeps the slots it has until it is sold out.
        if (extraSlots >= 1) ShowInSlots(slots, item.itemType, extraSlots + 1);
    }
}

}  // namespace mg
