// The customers' part of time away.

#include <algorithm>
#include <array>
#include <optional>

#include "core/content/GameContent.h"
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

// Prices do not change meanwhile, and no new item type comes onto a shelf, so they are looked up once. Lines only go,
// so what the first lines cost bounds what the remaining ones cost, both ways.
struct StockedShelf {
    int index;
    const std::vector<ShelfStockItem>* lines;
    ByItemType<SteppedPrice> prices{};
    BigNumberValue dearest{};
    BigNumberValue cheapest{};
};

std::vector<StockedShelf> ReachableShelves() {
    std::vector<StockedShelf> shelves;
    for (const int index : PlaceObjectManager::Instance()->GetShelfIndexWIthValidAreaOfInterest()) {
        if (PlaceObjectManager::GetPlacedObject(index)->m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) continue;
        StockedShelf& shelf = shelves.emplace_back(StockedShelf{index, &InventoryBase::GetShelfItemList(index)});
        for (const ShelfStockItem& line : *shelf.lines) {
            const BigNumberValue price = InventoryBase::GetItemPrice(line.itemType, index);
            shelf.prices.at(Ordinal(line.itemType)) = SteppedPrice(price);
            if (price.IsMoreThan(shelf.dearest)) shelf.dearest = price;
            if (&line == &shelf.lines->front() || shelf.cheapest.IsMoreThan(price)) shelf.cheapest = price;
        }
    }
    return shelves;
}

// A kind of customer as its row of the content gives it, with what depends on the kind alone worked out once. Its
// profile carries the budget of the customer who is shopping.
struct Kind {
    explicit Kind(const CustomerProfile& row) : row(&row), customer(row), want(row) {
        for (const EItemType itemType : row.ignoreItemList) ignores.at(Ordinal(itemType)) = true;
        ignoresAny = std::ranges::find(ignores, true) != ignores.end();
    }

    const CustomerProfile* row;
    CustomerProfile customer;
    WantRule want;
    ByItemType<bool> ignores{};
    bool ignoresAny = false;
    ByItemType<std::optional<ItemLimit>> limits{};
};

class Till {
public:
    Kind& Welcome() {
        BigNumberValue maxMoney;
        const CustomerProfile& row = m_Draw.Next(maxMoney);
        std::optional<Kind>& kind = m_Kinds.at(&row - m_Rows.data());
        if (!kind) kind.emplace(row);
        kind->customer.maxMoney = maxMoney;
        return *kind;
    }

    void Serve(Kind& kind, const StockedShelf& shelf) {
        CustomerProfile& customer = kind.customer;
        const ShelfStockItem* line = Choose(kind, shelf);
        if (!line) return;
        const EItemType itemType = line->itemType;
        const SteppedPrice& price = shelf.prices[Ordinal(itemType)];
        std::optional<ItemLimit>& limit = kind.limits[Ordinal(itemType)];
        if (!limit) limit.emplace(ItemLimitOf(customer, itemType, m_BuyLimitBonus));

        BigNumberValue amount;
        if (!purchase::PlainAmount(kind.want, price.Affordable(customer.maxMoney), line->count, *limit, amount)) {
            BigNumberValue affordable = customer.maxMoney;
            affordable.DivideValue(price.own);
            amount = WantedOf(kind.want, affordable, line->count);
            if (amount.IsLessThanOrEqualZero()) return;
            const BigNumberValue most = limit->Draw();
            if (amount.IsMoreThan(most)) amount = most;
        }
        const int units = amount.ToInt();
        if (units == 0) return;

        BigNumberValue cost = price.own;
        cost.MultiplyValue(amount);
        customer.maxMoney.ReduceValue(cost);
        Record(itemType, units, cost);
        TakeGoods(shelf.index, *line, units);
    }

    const OfflineSales& Sales() const { return m_Sales; }

private:
    // A shelf holds a line for each item type at most.
    static const ShelfStockItem* Choose(const Kind& kind, const StockedShelf& shelf) {
        const BigNumberValue maxMoney = kind.customer.maxMoney;
        if (shelf.cheapest.IsMoreThan(maxMoney)) return nullptr;
        const bool isShort = shelf.dearest.IsMoreThan(maxMoney);
        // Then every line is a choice, in the shelf's order.
        if (!isShort && !kind.ignoresAny) {
            const std::vector<ShelfStockItem>& lines = *shelf.lines;
            return lines.empty() ? nullptr : &lines[Random::Range(0, static_cast<int>(lines.size()))];
        }
        std::array<const ShelfStockItem*, kItemTypeCount> choices;
        int count = 0;
        for (const ShelfStockItem& line : *shelf.lines) {
            if (isShort && shelf.prices[Ordinal(line.itemType)].own.IsMoreThan(maxMoney)) continue;
            if (!kind.ignores[Ordinal(line.itemType)]) choices.at(count++) = &line;
        }
        return count == 0 ? nullptr : choices[Random::Range(0, count)];
    }

    void Record(EItemType itemType, int units, BigNumberValue cost) {
        int& sold = m_Sales.sold[Ordinal(itemType)];
        sold = ToInt(static_cast<double>(sold) + units);
        cost.MultiplyValue(m_EarningMultiplier);
        m_Sales.earned[Ordinal(itemType)].AddValue(cost);
    }

    void TakeGoods(int shelfIndex, ShelfStockItem line, int units) {
        int& stored = m_Warehouse.at(Ordinal(line.itemType));
        const bool refills = CPlayerData::m_AutoRefillEnabled && stored >= units;
        if (refills) stored -= units;
        // Only a line that runs out comes back in another place.
        if (refills && units < line.count) return;
        InventoryBase::ShelfRemoveItem(shelfIndex, line.itemType, units);
        if (refills) InventoryBase::ShelfAddItem(shelfIndex, line.itemType, units);
    }

    const float m_EarningMultiplier = CPlayerData::GetEarningMultiplier();
    const int m_BuyLimitBonus =
        RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerBuyLimit));
    // What InventoryBase::ReduceStock takes from, without a call for each purchase.
    std::vector<int>& m_Warehouse = CPlayerData::m_StockCountList;
    const CustomerDraw m_Draw;
    const std::vector<CustomerProfile>& m_Rows = GameContent::Get().stock.m_CustomerDataList;
    std::vector<std::optional<Kind>> m_Kinds = std::vector<std::optional<Kind>>(m_Rows.size());
    OfflineSales m_Sales;
};

}  // namespace

OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount) {
    Till till;
    std::vector<StockedShelf> shelves = ReachableShelves();
    // A shelf that is empty stays so, and with the last one the work is over.
    for (int served = 0; served < customerCount && !shelves.empty(); ++served) {
        Kind& customer = till.Welcome();
        for (const StockedShelf& shelf : shelves) till.Serve(customer, shelf);
        std::erase_if(shelves, [](const StockedShelf& shelf) { return shelf.lines->empty(); });
    }
    PlaceObjectManager::RefreshAllCapacityUI();
    return till.Sales();
}

}  // namespace mg
