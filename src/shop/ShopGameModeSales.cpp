/*
 * Turns sold units into coins, card packs and leaderboard points. ItemSold prices the sale, queues
 * the coins, takes the units off the shelf and then counts them, while ItemSoldOffline only
 * counts. Progress towards the next pack or point is kept in CPlayerData, so what is left over
 * from one sale carries into the next.
 */
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/CPlayerData.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/PackCounter.h"
#include "shop/ports/ShelfRefill.h"

namespace mg {
namespace {

constexpr int kMaxPacksPerSale = 100;
constexpr int kWeightPerPoint = 100;

void CountTowardsPacks(EItemType itemType, int amount) {
    const int index = static_cast<int>(itemType);
    int& total = CPlayerData::m_CumulativeStockSoldList.at(index);
    // Adding in double keeps the sum from overflowing int before it is converted.
    total = ToInt(double(total) + amount);

    int& sold = CPlayerData::m_StockSoldList.at(index);
    const std::int64_t count = std::int64_t{sold} + amount;
    const int required = CPlayerData::GetSellAmountRequiredToCollectPack();
    // With 50 units required, 40 already counted and 70 sold, the count is 110: two packs, and 10
    // units stay for the next. The required amount must not be zero. Packs above the cap are not
    // carried over, since only the remainder is kept.
    const int packs = std::min<std::int64_t>(count / required, kMaxPacksPerSale);
    sold = count % required;

    const ECollectionPackType packType = InventoryBase::ItemTypeToCollectionPackType(itemType);
    // An item type without a pack still moves its counters.
    if (packs > 0 && packType != ECollectionPackType::None) InventoryBase::AddCollectionPackCount(packType, packs);
}

void CountTowardsPoints(EItemType itemType, int amount) {
    int& remainder = CPlayerData::m_GlobalPointItemWeightSold;
    // Widened to 64 bits before multiplying. A remainder of 50 and 7 units of weight 30 make 260:
    // two points, with 60 kept.
    const std::int64_t weight = remainder + std::int64_t{amount} * InventoryBase::GetItemWeight(itemType);
    CPlayerData::AddGlobalPointCache(ToInt(weight / kWeightPerPoint));
    remainder = weight % kWeightPerPoint;
}

}  // namespace

BigNumberValue ShopGameMode::ItemSold(int shelfArrayIndex, EItemType itemType, int amount) {
    BigNumberValue earning = InventoryBase::GetItemPrice(itemType, shelfArrayIndex);
    earning.MultiplyValue(amount);
    earning.MultiplyValue(CPlayerData::GetEarningMultiplier());
    CEventManager::QueueEvent(CEventPlayer_AddCoin(earning, false));

    InventoryBase::ShelfRemoveItem(shelfArrayIndex, itemType, amount);
    EvaluateAddCardPack(itemType, amount);
    Port<ShelfRefill>::Get().OnItemSold(shelfArrayIndex, itemType, amount);
    // Comes after the units have left the shelf, so that the label is refreshed from the new
    // stock.
    PlaceObjectManager::GetPlacedObject(shelfArrayIndex)->UpdateCapacityUI();
    return earning;
}

void ShopGameMode::ItemSoldOffline(EItemType itemType, int amount) { EvaluateAddCardPack(itemType, amount); }

void ShopGameMode::EvaluateAddCardPack(EItemType itemType, int amount) {
    CountTowardsPacks(itemType, amount);
    Port<PackCounter>::Get().EvaluateCardPackAmountUI();
    CountTowardsPoints(itemType, amount);
}

}  // namespace mg
