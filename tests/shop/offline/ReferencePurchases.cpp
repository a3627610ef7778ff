/*
 * Plays the customers of an absence one after another: each gets a drawn kind and budget, walks
 * the reachable shelves in order and buys from at most one line on each. Goods leave the live
 * inventory as they are sold, so later customers see what earlier ones left, while a Till adds up
 * units and earnings. The draws come from the shared Random, which makes their number and order
 * part of the result. Sums are done in Money, where one notation up means a thousand times as
 * much.
 */
#include "shop/offline/ReferencePurchases.h"

#include <algorithm>

#include "core/content/GameContent.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg::reference {
namespace {

constexpr float kStep = 1000;

void StepUp(BigNumberValue& amount) {
    amount.value /= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) + 1);
}

void StepDown(BigNumberValue& amount) {
    amount.value *= kStep;
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) - 1);
}

// Raises the smaller notation to the larger: 500 plain against 2 K become 0.5 K and 2 K.
void Align(BigNumberValue& a, BigNumberValue& b) {
    while (a.notation < b.notation) StepUp(a);
    while (b.notation < a.notation) StepUp(b);
}

// 1500 plain becomes 1.5 K. Qz is the last notation, so there the value may grow past 1000, and
// infinity is cut to the largest float.
void CarryUp(BigNumberValue& amount) {
    while (amount.value >= kStep && amount.notation < ENumberNotation::Qz) StepUp(amount);
    amount.value = std::min(amount.value, std::numeric_limits<float>::max());
}

void RoundIfPlain(BigNumberValue& amount) {
    if (amount.notation == ENumberNotation::None) amount.value = static_cast<float>(RoundToInt(amount.value));
}

// 0.5 K becomes 500 plain. Zero and negative values are below 1 too, so they end up plain whatever
// their notation.
void CarryDown(BigNumberValue& amount) {
    while (amount.value < 1 && amount.notation > ENumberNotation::None) StepDown(amount);
    RoundIfPlain(amount);
}

}  // namespace

Money Money::FromFloat(float value) {
    Money result{{.value = value}};
    // Carries before rounding, so 999.6 stays plain and becomes 1000, not 1 K.
    CarryUp(result.amount);
    RoundIfPlain(result.amount);
    return result;
}

void Money::AddValue(Money other) {
    Align(amount, other.amount);
    amount.value += other.amount.value;
    CarryUp(amount);
    RoundIfPlain(amount);
}

void Money::ReduceValue(Money other) {
    // A higher notation counts as the larger amount without a look at the values: 999 less 1 K
    // gives 0. Within one notation the result may go below 0.
    if (other.amount.notation > amount.notation) {
        amount = {};
        return;
    }
    Align(amount, other.amount);
    amount.value -= other.amount.value;
    CarryDown(amount);
}

void Money::MultiplyValue(float factor) {
    amount.value *= factor;
    CarryUp(amount);
    CarryDown(amount);
}

void Money::MultiplyValue(Money other) {
    // The sum of notations may pass Qz; it is then brought back, with the value multiplied by 1000
    // for each step.
    amount.notation = static_cast<ENumberNotation>(Ordinal(amount.notation) + Ordinal(other.amount.notation));
    while (amount.notation > ENumberNotation::Qz) StepDown(amount);
    MultiplyValue(other.amount.value);
}

void Money::DivideValue(float divisor) {
    if (divisor == 0) return;
    amount.value /= divisor;
    CarryDown(amount);
}

void Money::DivideValue(Money other) {
    Align(amount, other.amount);
    // The quotient is a bare count, neither carried nor rounded: 5 K by 2 gives 2500 plain, and 7
    // by 2 gives 3.5. A zero divisor gives 0, where the float overload leaves the amount as it
    // was.
    amount = {.value = other.amount.value == 0 ? 0 : amount.value / other.amount.value};
}

void Money::RandomRange(Money low, Money high) {
    Align(low.amount, high.amount);
    amount = {low.amount.notation, Random::Range(low.amount.value, high.amount.value)};
    CarryDown(amount);
}

int Money::ToInt() const {
    BigNumberValue plain = amount;
    while (plain.notation > ENumberNotation::None) StepDown(plain);
    return FloorToInt(plain.value);
}

bool Money::IsMoreThanOrEqual(Money other) const {
    // Values count only within one notation, so the order holds for amounts in normal form: 1000
    // plain ranks below 1 K.
    return amount.notation == other.amount.notation ? amount.value >= other.amount.value
                                                    : amount.notation > other.amount.notation;
}

bool Money::IsMoreThan(Money other) const {
    return amount.notation == other.amount.notation ? amount.value > other.amount.value
                                                    : amount.notation > other.amount.notation;
}

namespace {

constexpr Money kTutorialAllowance{{ENumberNotation::K, 100}};

struct Customer {
    const CustomerProfile* row;
    Money maxMoney;
};

// Tries the rows from last to first with a fresh draw for each, so the row that hits decides how
// many draws are used. A rate of 2.5 percent becomes 250, and a draw of at most that takes the
// row. The first row also serves when none hits, so the list must not be empty.
const CustomerProfile& DrawProfileRow() {
    constexpr int kStepsPerPercent = 100;
    const std::vector<CustomerProfile>& rows = GameContent::Get().stock.m_CustomerDataList;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (Random::Range(0, 100 * kStepsPerPercent) <= RoundToInt(row->appearRate * kStepsPerPercent)) return *row;
    }
    return rows.front();
}

Customer GenerateRandomCustomer() {
    Customer customer{&DrawProfileRow()};
    customer.maxMoney.RandomRange({customer.row->maxMoneyRangeMin}, {customer.row->maxMoneyRangeMax});
    customer.maxMoney.AddValue(
        Money::FromFloat(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerSpendLimit)));
    if (!CPlayerData::m_HasFinishedTutorial) customer.maxMoney.AddValue(kTutorialAllowance);
    return customer;
}

Money RestOf(Money amount, int percent) {
    amount.MultiplyValue(static_cast<float>(100 - percent) / 100);
    return amount;
}

Money Between(Money low, Money high) {
    Money drawn;
    drawn.RandomRange(low, high);
    return drawn;
}

// With a budget of 500, a price of 10, 80 in stock and percentages of 40 and 100, the customer can
// afford 50: low is 50 less 60 percent, so 20, and high stays 50.
Money DrawWantedAmount(const Customer& customer, Money price, int stockCount) {
    const auto stock = Money::FromFloat(static_cast<float>(stockCount));
    Money affordable = customer.maxMoney;
    // A price of 0 gives 0 here, so nothing is wanted of such a line.
    affordable.DivideValue(price);
    if (affordable.IsLessThanOrEqualZero()) affordable = {};
    if (affordable.IsMoreThanOrEqual(stock)) affordable = stock;

    Money low = affordable, high = affordable;
    low.ReduceValue(RestOf(affordable, customer.row->itemWantRandomPercentMin));
    high.AddValue(RestOf(affordable, customer.row->itemWantRandomPercentMax));
    // Drawn even when nothing is affordable, so each call uses exactly one draw.
    const Money wanted = Between(low, high);
    // High can exceed the stock: with 80 affordable, 80 in stock and a maximum of 80 percent it is
    // 96.
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

// A range of 10 to 20 for the type with ordinal 1 is divided by 3; with a bonus of 2 the bounds
// are 5.33 and 8.67, which AddValue rounds to 5 and 9.
Money DrawItemLimit(const Customer& customer, EItemType itemType, int bonus) {
    const auto scaled = [&](Money count) {
        count.DivideValue(Money{{.value = static_cast<float>(2 * Ordinal(itemType) + 1)}});
        count.AddValue({{.value = static_cast<float>(bonus)}});
        return count;
    };
    return Between(scaled({customer.row->maxItemCountRangeMin}), scaled({customer.row->maxItemCountRangeMax}));
}

// The lines point into the live inventory and change with each sale, while the prices are read
// once and hold for the whole run.
struct StockedShelf {
    int index;
    const std::vector<ShelfStockItem>* lines;
    ByItemType<Money> prices{};
};

std::vector<StockedShelf> ReachableShelves() {
    std::vector<StockedShelf> shelves;
    for (const int index : PlaceObjectManager::Instance()->GetShelfIndexWIthValidAreaOfInterest()) {
        if (PlaceObjectManager::GetPlacedObject(index)->m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) continue;
        StockedShelf& shelf = shelves.emplace_back(StockedShelf{index, &InventoryBase::GetShelfItemList(index)});
        for (const ShelfStockItem& line : *shelf.lines) {
            shelf.prices.at(Ordinal(line.itemType)) = {InventoryBase::GetItemPrice(line.itemType, index)};
        }
    }
    return shelves;
}

class Till {
public:
    // Draws in a fixed order: the line, the wanted amount, then the limit, which is skipped when
    // nothing is wanted.
    void Serve(Customer& customer, const StockedShelf& shelf) {
        const ShelfStockItem* line = Choose(customer, shelf);
        if (!line) return;
        const EItemType itemType = line->itemType;
        Money cost = shelf.prices[Ordinal(itemType)];

        Money amount = DrawWantedAmount(customer, cost, line->count);
        if (amount.IsLessThanOrEqualZero()) return;
        const Money limit = DrawItemLimit(customer, itemType, m_BuyLimitBonus);
        if (amount.IsMoreThan(limit)) amount = limit;
        const int units = amount.ToInt();
        // A limit of 0 ends here, before anything is charged or recorded.
        if (units == 0) return;

        cost.MultiplyValue(amount);
        customer.maxMoney.ReduceValue(cost);
        Record(itemType, units, cost);
        // Comes last, since taking the goods may remove the line that the pointer refers to.
        TakeGoods(shelf.index, *line, units);
    }

    const OfflineSales& Sales() const { return m_Sales; }

private:
    const ShelfStockItem* Choose(const Customer& customer, const StockedShelf& shelf) {
        m_Choices.clear();
        for (const ShelfStockItem& line : *shelf.lines) {
            if (shelf.prices[Ordinal(line.itemType)].IsMoreThan(customer.maxMoney)) continue;
            if (std::ranges::count(customer.row->ignoreItemList, line.itemType) == 0) m_Choices.push_back(&line);
        }
        // With nothing to choose from, no draw is used.
        return m_Choices.empty() ? nullptr : m_Choices[Random::Range(0, static_cast<int>(m_Choices.size()))];
    }

    void Record(EItemType itemType, int units, Money cost) {
        int& sold = m_Sales.sold[Ordinal(itemType)];
        // Added as double, which holds both ints exactly, so the sum cannot overflow before it is
        // converted.
        sold = ToInt(static_cast<double>(sold) + units);
        // The multiplier raises the shop's earnings only; the customer's budget has already paid
        // the plain cost.
        cost.MultiplyValue(m_EarningMultiplier);
        Money earned{m_Sales.earned[Ordinal(itemType)]};
        earned.AddValue(cost);
        m_Sales.earned[Ordinal(itemType)] = earned.amount;
    }

    // Refilling is all or nothing: selling 8 of 12 with 20 in the warehouse leaves 12 on the shelf
    // and 12 in the warehouse, but with 5 in the warehouse the shelf drops to 4. The line is taken
    // by value because the inventory calls change the list it came from.
    static void TakeGoods(int shelfIndex, ShelfStockItem line, int units) {
        const bool refills = CPlayerData::m_AutoRefillEnabled && InventoryBase::GetStockAmount(line.itemType) >= units;
        if (refills) InventoryBase::ReduceStock(line.itemType, units);
        // A line sold out in full still goes through removal and addition below, even though its
        // count ends the same.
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

// Shares both draws with Till::Serve but does not cut the amount to whole units, and touches no
// stock.
BigNumberValue PurchaseAmount(const CustomerProfile& row, BigNumberValue budget, BigNumberValue price, int stockCount,
                              EItemType itemType, int bonus) {
    const Customer customer{&row, {budget}};
    Money amount = DrawWantedAmount(customer, {price}, stockCount);
    if (amount.IsLessThanOrEqualZero()) return amount.amount;
    const Money limit = DrawItemLimit(customer, itemType, bonus);
    return amount.IsMoreThan(limit) ? limit.amount : amount.amount;
}

OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount) {
    Till till;
    std::vector<StockedShelf> shelves = ReachableShelves();
    for (int served = 0; served < customerCount && !shelves.empty(); ++served) {
        Customer customer = GenerateRandomCustomer();
        for (const StockedShelf& shelf : shelves) till.Serve(customer, shelf);
        // Swept only after serving, so shelves that are empty from the start still let the first
        // customer be drawn.
        std::erase_if(shelves, [](const StockedShelf& shelf) { return shelf.lines->empty(); });
    }
    return till.Sales();
}

}  // namespace mg::reference
