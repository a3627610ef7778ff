/*
 * Tops up the placed shelves from the warehouse, one shelf at a time. StepAutoRefill keeps the
 * time, RunShelfAutoRefill picks the object whose turn it is, and EvaluateShelfAutoRefill shares
 * the free room among the types in stock. An open screen is then refreshed, since the goods moved
 * without it.
 */
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "screens/stock/ShelfScreen.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// With twenty shelves, a given one has its turn about every ten seconds.
constexpr float kSecondsPerShelf = 0.5f;
// One turn adds no more units of a type than this share of the capacity.
constexpr int kCapacityShares = 10;
constexpr int kChunkCount = 5;
constexpr float kChunkSeconds = 0.1f;

int FreeRoomOn(int shelfIndex) {
    return InventoryBase::GetShelfMaxCapacity(shelfIndex) -
           std::max(InventoryBase::GetShelfCurrentCapacity(shelfIndex), 0);
}

}  // namespace

void ShelfScreen::StepAutoRefill() {
    if (!m_FinishLoading || !GameInstance::m_CanAutoFillShelf) return;
    if (!CPlayerData::m_HasFinishedTutorial || !CPlayerData::m_AutoRefillEnabled) return;
    m_AutoRefillTimer += Time::Delta();
    // The timer is not reset here. RunShelfAutoRefill does so once a shelf has had its turn, so
    // after another kind of object the next frame tries again.
    if (m_AutoRefillTimer >= kSecondsPerShelf) RunShelfAutoRefill();
}

void ShelfScreen::RunShelfAutoRefill() {
    const auto& objects = PlaceObjectManager::GetPlacedObjectList();
    const int index = m_CurrentAutoRefillShelfArrayIndex;
    // The list may have shrunk since the last turn. This also catches an empty list, which would
    // make the modulo in GoNextRefillShelfArrayIndex divide by zero.
    if (index >= std::ssize(objects)) {
        m_CurrentAutoRefillShelfArrayIndex = 0;
        return;
    }
    // Anything else is passed over without the wait.
    PlacedObjectDisplay& object = *objects[index];
    if (object.m_Level > 0 && object.m_CurrentPlacedObjectType == EPlacedObjectType::Shelf) {
        if (FreeRoomOn(index) > 0) EvaluateShelfAutoRefill(object, index);
        m_AutoRefillTimer = 0;
    }
    GoNextRefillShelfArrayIndex();
}

void ShelfScreen::GoNextRefillShelfArrayIndex() {
    const auto count = static_cast<int>(PlaceObjectManager::GetPlacedObjectList().size());
    m_CurrentAutoRefillShelfArrayIndex = (m_CurrentAutoRefillShelfArrayIndex + 1) % count;
}

void ShelfScreen::EvaluateShelfAutoRefill(PlacedObjectDisplay& shelf, int shelfIndex) {
    const std::vector<EItemType> inStock = InventoryBase::GetAvailableItemType(true);
    if (inStock.empty()) return;
    int room = FreeRoomOn(shelfIndex);
    // Room is measured in weight, this share in units. With room 300, four types and a capacity of
    // 1000 it is the smaller of 75 and 100, so 75.
    const int perType = std::min(room / static_cast<int>(inStock.size()),
                                 InventoryBase::GetShelfMaxCapacity(shelfIndex) / kCapacityShares);
    if (perType <= 0) return;

    for (const EItemType itemType : inStock) {
        const int weight = InventoryBase::GetItemWeight(itemType);
        int amount = std::min(perType, InventoryBase::GetStockAmount(itemType));
        // With a share of 75 and weight 3, the first type takes 225 of 300. The second would need
        // 225 again but has 75 left, so it gets 25.
        if (amount * weight > room) amount = room / weight;
        if (amount <= 0) continue;
        InventoryBase::ReduceStock(itemType, amount);
        InventoryBase::ShelfAddItem(shelfIndex, itemType, amount);
        room -= amount * weight;
    }

    if (IsOpenOn(shelfIndex)) {
        RefreshUnderPress();
    } else if (m_IsScreenOpen) {
        // Another shelf has drawn on the warehouse that the add slots show.
        RefreshInventoryItemAmount();
    }
    shelf.UpdateCapacityUI();
}

// Waits five times a tenth of a second, and changes nothing.
Routine ShelfScreen::ChunkUpdate() {
    for (int chunk = 0; chunk < kChunkCount; ++chunk) co_await Seconds(kChunkSeconds);
}

}  // namespace mg
