// The customers' part of time away.

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Random.h"
#include "shop/customers/CustomerManager.h"
#include "shop/customers/PurchaseRule.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/offline/OfflineSimulation.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Prices do not change meanwhile, and no new item type comes onto a shelf, so they are looked up once.
struct StockedShelf {
    int index;
    const std::vector<ShelfStockItem>* lines;
    ByItemType<BigNumberValue> prices{};
    BigNumberValue dearest{};
};

std::vector<StockedShelf> ReachableShelves() {
    std::vector<StockedShelf> shelves;
    for (const int index : PlaceObjectManager::Instance()->GetShelfIndexWIthValidAreaOfInterest()) {
        if (PlaceObjectManager::GetPlacedObject(index)->m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) continue;
        StockedShelf& shelf = shelves.emplace_back(StockedShelf{index, &InventoryBase::GetShelfItemList(index)});
        for (const ShelfStockItem& line : *shelf.lines) {
            const BigNumberValue price = InventoryBase::GetItemPrice(line.itemType, index);
            shelf.prices.at(Ordinal(line.itemType)) = price;
            if (price.IsMoreThan(shelf.dearest)) shelf.dearest = price;
        }
    }
    return shelves;
}

class Till {
public:
    void Serve(CustomerProfile& customer, const StockedShelf& shelf) {
        const ShelfStockItem* line = Choose(customer, shelf);
        if (!line) return;
        const EItemType itemType = line->itemType;
        BigNumberValue cost = shelf.prices[Ordinal(itemType)];

        BigNumberValue amount = DrawWantedAmount(customer, cost, line->count);
        if (amount.IsLessThanOrEqualZero()) return;
        const BigNumberValue limit = DrawItemLimit(customer, itemType, m_BuyLimitBonus);
        if (amount.IsMoreThan(limit)) amount = limit;
        const int units = amount.ToInt();
        if (units == 0) return;

        cost.MultiplyValue(amount);
        customer.maxMoney.ReduceValue(cost);
        Record(itemType, units, cost);
        TakeGoods(shelf.index, *line, units);
    }

    const OfflineSales& Sales() const { return m_Sales; }

private:
    const ShelfStockItem* Choose(const CustomerProfile& customer, const StockedShelf& shelf) {
        m_Choices.clear();
        const bool isShort = shelf.dearest.IsMoreThan(customer.maxMoney);
        for (const ShelfStockItem& line : *shelf.lines) {
            if (isShort && shelf.prices[Ordinal(line.itemType)].IsMoreThan(customer.maxMoney)) continue;
            if (std::ranges::count(customer.ignoreItemList, line.itemType) == 0) m_Choices.push_back(&line);
        }
        return m_Choices.empty() ? nullptr : m_Choices[Random::Range(0, static_cast<int>(m_Choices.size()))];
    }

    void Record(EItemType itemType, int units, BigNumberValue cost) {
        int& sold = m_Sales.sold[Ordinal(itemType)];
        sold = ToInt(static_cast<double>(sold) + units);
        cost.MultiplyValue(m_EarningMultiplier);
        m_Sales.earned[Ordinal(itemType)].AddValue(cost);
    }

    static void TakeGoods(int shelfIndex, ShelfStockItem line, int units) {
        const bool refills = CPlayerData::m_AutoRefillEnabled && InventoryBase::GetStockAmount(line.itemType) >= units;
        if (refills) InventoryBase::ReduceStock(line.itemType, units);
        // Only a line that runs out comes back in another place.
        if (refills && units < line.count) return;
        InventoryBase::ShelfRemoveItem(shelfIndex, line.itemType, units);
        if (refills) InventoryBase::ShelfAddItem(shelfIndex, line.itemType, units);
    }

    const float m_EarningMultiplier = CPlayerData::GetEarningMultiplier();
    const int m_BuyLimitBonus =
        RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerBuyLimit));
    std::vector<const ShelfStockItem*> m_Choices;
    OfflineSales m_Sales;
};

}  // namespace

OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount) {
    Till till;
    std::vector<StockedShelf> shelves = ReachableShelves();
    // A shelf that is empty stays so, and with the last one the work is over.
    for (int served = 0; served < customerCount && !shelves.empty(); ++served) {
        CustomerProfile customer = CustomerManager::GenerateRandomCustomerProfile();
        for (const StockedShelf& shelf : shelves) till.Serve(customer, shelf);
        std::erase_if(shelves, [](const StockedShelf& shelf) { return shelf.lines->empty(); });
    }
    PlaceObjectManager::RefreshAllCapacityUI();
    return till.Sales();
}

}  // namespace mg
