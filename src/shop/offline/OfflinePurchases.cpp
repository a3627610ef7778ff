// The customers' part of time away.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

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

// The item types of a set of lines, a bit for each.
using ItemTypes = std::uint32_t;
static_assert(kItemTypeCount <= 32);

constexpr ItemTypes TypeBit(EItemType itemType) { return ItemTypes{1} << Ordinal(itemType); }

// Prices do not change meanwhile, and no new item type comes onto a shelf, so they are looked up once. Lines only go,
// so what the first lines cost bounds what the remaining ones cost, both ways, and their item types hold those that
// remain.
struct StockedShelf {
    int index;
    std::vector<ShelfStockItem>* lines;
    ByItemType<SteppedPrice> prices{};
    BigNumberValue dearest{};
    BigNumberValue cheapest{};
    // Whether the lines' prices differ, so that a budget may pay for some lines and not for others.
    bool isSpread = false;
    ItemTypes types = 0;
    // Whether a plain count of the line costs, and earns at the multiplier, in normal form.
    ByItemType<bool> booksPlainly{};
};

std::vector<ShelfStockItem>* LinesOf(int shelfIndex) {
    // A shelf without an entry has no lines, and none are ever taken from it.
    static std::vector<ShelfStockItem> none;
    std::vector<ShelfStockItem>* lines = InventoryBase::FindShelfItemList(shelfIndex);
    return lines ? lines : &none;
}

std::vector<StockedShelf> ReachableShelves(float earningMultiplier) {
    std::vector<StockedShelf> shelves;
    for (const int index : PlaceObjectManager::Instance()->GetShelfIndexWIthValidAreaOfInterest()) {
        if (PlaceObjectManager::GetPlacedObject(index)->m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) continue;
        StockedShelf& shelf = shelves.emplace_back(StockedShelf{index, LinesOf(index)});
        for (const ShelfStockItem& line : *shelf.lines) {
            const BigNumberValue price = InventoryBase::GetItemPrice(line.itemType, index);
            const SteppedPrice& stepped = shelf.prices.at(Ordinal(line.itemType)) = SteppedPrice(price);
            shelf.booksPlainly[Ordinal(line.itemType)] =
                stepped.scalesPlainly && money::IsPlainFactor(earningMultiplier);
            if (price.IsMoreThan(shelf.dearest)) shelf.dearest = price;
            if (&line == &shelf.lines->front() || shelf.cheapest.IsMoreThan(price)) shelf.cheapest = price;
            shelf.types |= TypeBit(line.itemType);
        }
        shelf.isSpread = !(shelf.dearest == shelf.cheapest);
    }
    return shelves;
}

// A kind of customer as its row of the content gives it, with what depends on the kind alone worked out once: the
// rule of what it wants, the item types that it leaves out and the bounds of its limit for each.
struct Kind {
    Kind(const CustomerProfile& row, int buyLimitBonus) : row(&row), want(row) {
        for (const EItemType itemType : row.ignoreItemList) ignores |= TypeBit(itemType);
        for (int type = 0; type < kItemTypeCount; ++type) {
            limits[type] = ItemLimit(ItemLimitOf(row, static_cast<EItemType>(type), buyLimitBonus));
        }
    }

    const CustomerProfile* row;
    WantRule want;
    ItemTypes ignores = 0;
    ByItemType<ItemLimit> limits;
};

class Till {
public:
    // The next customer's kind, and its budget in `maxMoney`.
    const Kind& Welcome(BigNumberValue& maxMoney) {
        const CustomerProfile& row = m_Draw.Next(maxMoney);
        std::optional<Kind>& kind = m_Kinds.at(&row - m_Rows.data());
        if (!kind) kind.emplace(row, m_BuyLimitBonus);
        return *kind;
    }

    // What is left of the budget goes from shelf to shelf with the customer.
    void Serve(const Kind& kind, BigNumberValue& maxMoney, const StockedShelf& shelf) {
        const ShelfStockItem* line = Choose(kind, maxMoney, shelf);
        if (!line) return;
        const EItemType itemType = line->itemType;
        const SteppedPrice& price = shelf.prices[Ordinal(itemType)];
        const ItemLimit& limit = kind.limits[Ordinal(itemType)];

        BigNumberValue amount;
        bool isPlain = true;
        if (!purchase::PlainAmount(kind.want, price.Affordable(maxMoney), line->count, limit, amount)) {
            const Other other = OtherAmount(kind, maxMoney, price, line->count, limit);
            if (!other.isTaken) return;
            amount = other.amount;
            isPlain = other.isPlain;
        }
        // Both ways above give a plain whole amount: from 1 to below a thousand, it is a whole number of units and
        // it costs and earns in normal form.
        if (isPlain && shelf.booksPlainly[Ordinal(itemType)] && money::IsPlainFactor(amount.value)) {
            const BigNumberValue cost = money::ScaledNormal(price.own, amount.value);
            maxMoney.ReduceValue(cost);
            const auto units = static_cast<int>(amount.value);
            Record(itemType, units, money::ScaledNormal(cost, m_EarningMultiplier));
            TakeGoods(*shelf.lines, *line, units);
            return;
        }
        const int units = amount.ToInt();
        if (units == 0) return;
        BigNumberValue cost = price.own;
        cost.MultiplyValue(amount);
        maxMoney.ReduceValue(cost);
        cost.MultiplyValue(m_EarningMultiplier);
        Record(itemType, units, cost);
        TakeGoods(*shelf.lines, *line, units);
    }

    const OfflineSales& Sales() const { return m_Sales; }
    // Whether a shelf may have run empty since the last call, or before the first.
    bool MayHaveEmptied() { return std::exchange(m_MayHaveEmptied, false); }

private:
    // An amount that the plain way declines, handed back in registers: taken unless nothing is wanted, and plain
    // where it is a whole number of units that costs in normal form.
    struct Other {
        BigNumberValue amount;
        bool isTaken, isPlain;
    };

    // A sixth of the purchases at most, and kept apart so that the plain way has the registers to itself.
    [[gnu::noinline]] static Other OtherAmount(const Kind& kind, BigNumberValue maxMoney, const SteppedPrice& price,
                                               int stockCount, const ItemLimit& limit) {
        // The price's steps give the quotient that the division would, where they reach the budget's notation.
        const std::optional<float> quotient = price.Affordable(maxMoney);
        BigNumberValue affordable{.value = quotient.value_or(0)};
        if (!quotient) {
            affordable = maxMoney;
            affordable.DivideValue(price.own);
        }
        BigNumberValue amount;
        if (purchase::LargeAmount(kind.want, affordable.value, stockCount, limit, amount)) return {amount, true, true};
        amount = WantedOf(kind.want, affordable, stockCount);
        if (amount.IsLessThanOrEqualZero()) return {amount, false, false};
        const BigNumberValue most = limit.Draw();
        return {amount.IsMoreThan(most) ? most : amount, true, false};
    }

    // A shelf holds a line for each item type at most.
    static const ShelfStockItem* Choose(const Kind& kind, BigNumberValue maxMoney, const StockedShelf& shelf) {
        if (shelf.cheapest.IsMoreThan(maxMoney)) return nullptr;
        const bool isShort = shelf.isSpread && shelf.dearest.IsMoreThan(maxMoney);
        const std::vector<ShelfStockItem>& lines = *shelf.lines;
        // Then every line is a choice, in the shelf's order.
        if (!isShort && (kind.ignores & shelf.types) == 0) {
            return lines.empty() ? nullptr : &lines[Random::Range(0, static_cast<int>(lines.size()))];
        }
        std::array<const ShelfStockItem*, kItemTypeCount> choices;
        int count = 0;
        for (const ShelfStockItem& line : lines) {
            if (isShort && shelf.prices[Ordinal(line.itemType)].own.IsMoreThan(maxMoney)) continue;
            if ((kind.ignores & TypeBit(line.itemType)) == 0) choices.at(count++) = &line;
        }
        return count == 0 ? nullptr : choices[Random::Range(0, count)];
    }

    void Record(EItemType itemType, int units, BigNumberValue earned) {
        int& sold = m_Sales.sold[Ordinal(itemType)];
        sold = SaturatingSum(sold, units);
        m_Sales.earned[Ordinal(itemType)].AddValue(earned);
    }

    // As InventoryBase's ShelfRemoveItem and then, where the warehouse refills it, ShelfAddItem would change the
    // shelf's lines.
    void TakeGoods(std::vector<ShelfStockItem>& lines, const ShelfStockItem& line, int units) {
        int& stored =
            m_HoldsEveryItemType ? m_Warehouse[Ordinal(line.itemType)] : m_Warehouse.at(Ordinal(line.itemType));
        const bool refills = m_Refills && stored >= units;
        if (refills) stored -= units;
        // Only a line that runs out comes back in another place: at the end, holding what was taken.
        if (refills && units < line.count) return;
        ChangeLine(lines, line, units, refills);
    }

    // Rare beside the purchases that leave the line as it was, and kept apart so that those stay inline.
    [[gnu::noinline]] void ChangeLine(std::vector<ShelfStockItem>& lines, const ShelfStockItem& line, int units,
                                      bool refills) {
        const auto at = lines.begin() + (&line - lines.data());
        if (refills) {
            std::rotate(at, at + 1, lines.end());
            lines.back().count = units;
            return;
        }
        at->count -= units;
        if (at->count > 0) return;
        lines.erase(at);
        m_MayHaveEmptied = true;
    }

    const float m_EarningMultiplier = CPlayerData::GetEarningMultiplier();
    const int m_BuyLimitBonus =
        RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerBuyLimit));
    const bool m_Refills = CPlayerData::m_AutoRefillEnabled;
    // What InventoryBase::ReduceStock takes from, without a call for each purchase.
    std::vector<int>& m_Warehouse = CPlayerData::m_StockCountList;
    const bool m_HoldsEveryItemType = m_Warehouse.size() >= kItemTypeCount;
    const CustomerDraw m_Draw;
    const std::vector<CustomerProfile>& m_Rows = GameContent::Get().stock.m_CustomerDataList;
    std::vector<std::optional<Kind>> m_Kinds = std::vector<std::optional<Kind>>(m_Rows.size());
    OfflineSales m_Sales;
    bool m_MayHaveEmptied = true;
};

}  // namespace

OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount) {
    Till till;
    std::vector<StockedShelf> shelves = ReachableShelves(CPlayerData::GetEarningMultiplier());
    // A shelf that is empty stays so, and with the last one the work is over.
    for (int served = 0; served < customerCount && !shelves.empty(); ++served) {
        BigNumberValue drawn;
        const Kind& customer = till.Welcome(drawn);
        // A copy whose address goes nowhere, so that it may stay in registers over the shelves.
        BigNumberValue maxMoney = drawn;
        for (const StockedShelf& shelf : shelves) till.Serve(customer, maxMoney, shelf);
        if (till.MayHaveEmptied()) {
            std::erase_if(shelves, [](const StockedShelf& shelf) { return shelf.lines->empty(); });
        }
    }
    PlaceObjectManager::RefreshAllCapacityUI();
    return till.Sales();
}

}  // namespace mg
