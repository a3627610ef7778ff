// The game's evaluation of time away against the plain one that it replaced: from the same shop, goods and draws they
// must sell the same, earn the same to the last bit, and leave the same save.

#include <bit>
#include <limits>
#include <string>

#include "core/content/InventoryBase.h"
#include "core/player/CGameData.h"
#include "core/player/SaveFormat.h"
#include "engine/base/Random.h"
#include "shop/customers/PurchaseRule.h"
#include "shop/customers/TradingTest.h"
#include "shop/offline/OfflineSimulation.h"
#include "shop/offline/ReferencePurchases.h"

namespace mg {
namespace {

using enum ENumberNotation;

// Equal to the bit, so that 0 and -0, or two not-a-numbers, count as what they are.
std::pair<ENumberNotation, std::uint32_t> Bits(BigNumberValue amount) {
    return {amount.notation, std::bit_cast<std::uint32_t>(amount.value)};
}

// A shortcut of a purchase against the plain rule, each run from the same seed: it takes what the rule takes with the
// same draws, or declines before it draws anything. Counts how often each way was walked.
struct AgainstTheRule {
    // `plain` gives the rule's amount; `shortcut` gives whether it took one, and the amount it took.
    template <class Plain, class Shortcut>
    testing::AssertionResult operator()(std::uint64_t seed, Plain plain, Shortcut shortcut) {
        Random::Seed(seed);
        const int firstDraw = Random::Range(0, 1 << 30);
        Random::Seed(seed);
        const BigNumberValue expected = plain();
        const int drawAfterPlain = Random::Range(0, 1 << 30);
        Random::Seed(seed);
        BigNumberValue amount;
        const bool isTaken = shortcut(amount);
        const int drawAfter = Random::Range(0, 1 << 30);
        if (!isTaken) {
            ++declined;
            if (drawAfter != firstDraw) return testing::AssertionFailure() << "declined after drawing";
            return testing::AssertionSuccess();
        }
        ++taken;
        if (drawAfter != drawAfterPlain) return testing::AssertionFailure() << "drew otherwise than the rule";
        const bool isSame = expected.IsLessThanOrEqualZero() ? amount.IsEqualZero() : Bits(amount) == Bits(expected);
        if (!isSame) {
            return testing::AssertionFailure()
                   << "took " << amount.value << ' ' << EnumName(amount.notation) << " where the rule takes "
                   << expected.value << ' ' << EnumName(expected.notation);
        }
        return testing::AssertionSuccess();
    }

    int taken = 0;
    int declined = 0;
};

// A kind of customer drawn from the given shares and counts, half of them wanting up to the whole budget.
template <class Percent, class Count>
CustomerProfile AnyKind(Generator& chance, Percent anyPercent, Count anyCount) {
    CustomerProfile row;
    row.itemWantRandomPercentMin = anyPercent();
    row.itemWantRandomPercentMax = chance.Range(0, 2) == 0 ? 100 : anyPercent();
    row.maxItemCountRangeMin = anyCount();
    row.maxItemCountRangeMax = anyCount();
    return row;
}

struct Outcome {
    std::vector<int> sold;
    std::vector<std::pair<ENumberNotation, std::uint32_t>> earned;
    std::string save;
    bool operator==(const Outcome&) const = default;
};

Outcome Record(const OfflineSales& sales) {
    Outcome outcome{{sales.sold.begin(), sales.sold.end()}};
    for (const BigNumberValue earned : sales.earned) outcome.earned.push_back(Bits(earned));
    CGameData save;
    save.CopyFromPlayerState();
    outcome.save = EncodeSave(save);
    return outcome;
}

// What the shop holds, drawn from a seed: lines of any goods on sale, from a single unit, which the first purchase
// empties, to more than a shelf takes; a warehouse from empty to brimming; refilling on or off.
void Scramble(std::uint64_t seed) {
    Generator chance(seed);
    const std::vector<EItemType>& goods = InventoryBase::GetShownItemType();
    const auto anyCount = [&chance] {
        constexpr int kCounts[] = {0, 1, 2, 7, 60, 999, 1000, 25'000, 2'000'000};
        return chance.Range(0, 3) == 0 ? kCounts[chance.Range(0, std::ssize(kCounts))] : chance.Range(1, 400);
    };
    for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryDataList) {
        shelf.itemList.clear();
        for (int lines = chance.Range(0, 4); lines > 0; --lines) {
            const EItemType itemType = goods[chance.Range(0, std::ssize(goods))];
            if (std::ranges::find(shelf.itemList, itemType, &ShelfStockItem::itemType) != shelf.itemList.end())
                continue;
            if (const int count = anyCount(); count > 0) shelf.itemList.push_back({itemType, count});
        }
    }
    for (int& units : CPlayerData::m_StockCountList) units = anyCount();
    CPlayerData::m_AutoRefillEnabled = chance.Range(0, 4) != 0;
}

class TimeAwayReferenceTest : public TradingTest {
protected:
    // Each absence from the same scrambled state, once by the game and once by the reference.
    void Compare(int absences, const std::function<int(Generator&)>& drawCustomers) {
        Generator chance(Ordinal(m_Size) + 1);
        for (int absence = 0; absence < absences; ++absence) {
            const std::uint64_t seed = chance.Range(0, 1 << 30);
            const int customers = drawCustomers(chance);
            Scramble(seed);
            const auto shelves = CPlayerData::m_ShelfInventoryDataList;
            const auto stock = CPlayerData::m_StockCountList;

            Random::Seed(seed);
            const Outcome fast = Record(EvaluateOfflineCustomerPurchasedItem(customers));
            // What is drawn after the evaluation tells whether it drew as many times.
            const int drawAfterFast = Random::Range(0, 1 << 30);
            CPlayerData::m_ShelfInventoryDataList = shelves;
            CPlayerData::m_StockCountList = stock;
            Random::Seed(seed);
            const Outcome plain = Record(reference::EvaluateOfflineCustomerPurchasedItem(customers));
            const int drawAfterPlain = Random::Range(0, 1 << 30);

            ASSERT_EQ(drawAfterFast, drawAfterPlain) << "seed " << seed << ", " << customers << " customers";
            ASSERT_EQ(fast.sold, plain.sold) << "seed " << seed << ", " << customers << " customers";
            ASSERT_EQ(fast.earned, plain.earned) << "seed " << seed;
            ASSERT_EQ(fast.save, plain.save) << "seed " << seed;
        }
    }

    void OpenShop(
        ShopSize size, const std::function<void()>& adjust = [] {}) {
        m_Size = size;
        Open(size, adjust);
    }

    ShopSize m_Size = ShopSize::Small;
};

int UsualCrowd(Generator& chance) { return chance.Range(0, 4) == 0 ? chance.Range(0, 5) : chance.Range(1, 8000); }

TEST_F(TimeAwayReferenceTest, ASmallShopSellsAsBefore) {
    OpenShop(ShopSize::Small);
    Compare(120, UsualCrowd);
}

TEST_F(TimeAwayReferenceTest, AMiddlingShopSellsAsBefore) {
    OpenShop(ShopSize::Middling);
    Compare(100, UsualCrowd);
}

TEST_F(TimeAwayReferenceTest, AFullShopSellsAsBefore) {
    OpenShop(ShopSize::Full);
    Compare(100, UsualCrowd);
}

// Boosters that raise what customers take and spend, a new player's allowance, and the crowds of the longest
// absences with every booster at its top.
TEST_F(TimeAwayReferenceTest, TheWorstCasesSellAsBefore) {
    OpenShop(ShopSize::Full, [] {
        for (std::size_t i = 0; i < CPlayerData::m_PlacedObjectDataList.size(); ++i) {
            using enum EPlacedObjectIndex;
            const auto object = static_cast<EPlacedObjectIndex>(CPlayerData::m_PlacedObjectDataList[i].m_ObjectIndex);
            if (object != TapBooster && object != CustomerBuyingPowerBooster && object != CustomerBuyAmountBooster) {
                continue;
            }
            const int index = static_cast<int>(i);
            InventoryBase::UpgradeShelfLevel(kTopLevel - InventoryBase::LoadShelfLevel(index), index, object);
        }
    });
    Compare(12, [](Generator& chance) { return chance.Range(100'000, 200'000); });
    CPlayerData::m_HasFinishedTutorial = false;
    Compare(12, UsualCrowd);
}

// With nothing on the shelves the first customer still comes in and draws, and nobody after.
TEST_F(TimeAwayReferenceTest, EmptyShelvesDrawAsBefore) {
    OpenShop(ShopSize::Small);
    for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryDataList) shelf.itemList.clear();
    for (const int customers : {0, 1, 500}) {
        Random::Seed(customers);
        const Outcome fast = Record(EvaluateOfflineCustomerPurchasedItem(customers));
        const int drawAfterFast = Random::Range(0, 1 << 30);
        Random::Seed(customers);
        const Outcome plain = Record(reference::EvaluateOfflineCustomerPurchasedItem(customers));
        EXPECT_EQ(drawAfterFast, Random::Range(0, 1 << 30)) << customers << " customers";
        EXPECT_EQ(fast, plain) << customers << " customers";
    }
}

// The arithmetic under both, on amounts of every notation, the edges of the normal form and values beyond it.
TEST(TimeAwayReference, MoneyReckonsAsBefore) {
    Generator chance(7);
    const auto anyAmount = [&chance]() -> BigNumberValue {
        constexpr float kEdges[] = {0,  -0.f,    0.5f,       1,       1.5f, 2.5f,  999,   999.5f,   999.99994f, 1000,
                                    -1, -999.5f, 8388607.5f, 8388608, 3e9f, -3e9f, 1e38f, INFINITY, -INFINITY,  NAN};
        const auto notation =
            static_cast<ENumberNotation>(chance.Range(0, 3) == 0 ? chance.Range(0, 31) : chance.Range(0, 4));
        switch (chance.Range(0, 5)) {
            case 0: return {notation, kEdges[chance.Range(0, std::ssize(kEdges))]};
            case 1: return {notation, chance.Range(-50.f, 1100.f)};
            default:
                // In the normal form, as most amounts are.
                if (notation == None) return {None, static_cast<float>(chance.Range(-50, 1000))};
                return {notation, chance.Range(1.f, 999.99f)};
        }
    };
    using Plain = reference::Money;
    for (int i = 0; i < 200'000; ++i) {
        const BigNumberValue a = anyAmount(), b = anyAmount();
        const float factor = chance.Range(-2.f, 1500.f);
        const std::uint64_t seed = i;
        const auto check = [&](auto operate, auto operatePlain) {
            BigNumberValue fast = a;
            Plain plain{a};
            Random::Seed(seed);
            operate(fast);
            Random::Seed(seed);
            operatePlain(plain);
            ASSERT_EQ(Bits(fast), Bits(plain.amount)) << a.value << ' ' << EnumName(a.notation) << ", " << b.value
                                                      << ' ' << EnumName(b.notation) << ", " << factor;
        };
        check([&](BigNumberValue& x) { x.AddValue(b); }, [&](Plain& x) { x.AddValue({b}); });
        check([&](BigNumberValue& x) { x.ReduceValue(b); }, [&](Plain& x) { x.ReduceValue({b}); });
        check([&](BigNumberValue& x) { x.MultiplyValue(b); }, [&](Plain& x) { x.MultiplyValue({b}); });
        check([&](BigNumberValue& x) { x.MultiplyValue(factor); }, [&](Plain& x) { x.MultiplyValue(factor); });
        check([&](BigNumberValue& x) { x.DivideValue(factor); }, [&](Plain& x) { x.DivideValue(factor); });
        check([&](BigNumberValue& x) { x.DivideValue(b); }, [&](Plain& x) { x.DivideValue({b}); });
        check([&](BigNumberValue& x) { x.RandomRange(x, b); }, [&](Plain& x) { x.RandomRange(x, {b}); });
        check([&](BigNumberValue& x) { x = BigNumberValue::FromFloat(factor * x.value); },
              [&](Plain& x) { x = Plain::FromFloat(factor * x.amount.value); });
        ASSERT_EQ(a.ToInt(), Plain{a}.ToInt()) << a.value << ' ' << EnumName(a.notation);
        ASSERT_EQ(a.IsMoreThan(b), Plain{a}.IsMoreThan({b}));
        ASSERT_EQ(a.IsMoreThanOrEqual(b), Plain{a}.IsMoreThanOrEqual({b}));
    }
}

// The shortcut that time away takes for a plain purchase, against the plain rule, on kinds of customer that the content
// does not have: shares outside 0 to 100, limits of thousands, and budgets, prices and stocks of every size. It either
// takes what the rule takes with the same draws, or declines before it draws anything.
TEST(TimeAwayReference, APlainPurchaseTakesWhatTheRuleTakes) {
    Generator chance(11);
    const auto anyAmount = [&chance](int highestNotation) -> BigNumberValue {
        const auto notation = static_cast<ENumberNotation>(chance.Range(0, highestNotation + 1));
        if (notation == None) return {None, static_cast<float>(chance.Range(0, 1000))};
        return {notation, chance.Range(1.f, 999.99f)};
    };
    const auto anyPercent = [&chance] {
        return chance.Range(0, 4) == 0 ? chance.Range(-30, 140) : chance.Range(0, 101);
    };
    // Limits of thousands, and of 0 and 1 and equal bounds, where the limit's draw is known beforehand.
    const auto anyCount = [&chance] {
        constexpr float kSmallCounts[] = {0, 0.5f, 1, 2};
        switch (chance.Range(0, 6)) {
            case 0: return BigNumberValue::FromFloat(chance.Range(500.f, 40'000.f));
            case 1: return BigNumberValue{.value = kSmallCounts[chance.Range(0, std::ssize(kSmallCounts))]};
            default: return BigNumberValue{.value = static_cast<float>(chance.Range(1, 80))};
        }
    };
    AgainstTheRule compare;
    for (int i = 0; i < 200'000; ++i) {
        const CustomerProfile row = AnyKind(chance, anyPercent, anyCount);
        const int bonus = chance.Range(0, 4) == 0 ? chance.Range(0, 3000) : chance.Range(0, 10);
        const BigNumberValue budget = anyAmount(5), price = anyAmount(3);
        constexpr int kStocks[] = {-5, 0, 1, 2, 7, 60, 999, 1000, 25'000, 2'000'000};
        const int stock =
            chance.Range(0, 3) == 0 ? kStocks[chance.Range(0, std::ssize(kStocks))] : chance.Range(1, 400);
        const auto itemType = static_cast<EItemType>(chance.Range(0, kItemTypeCount));
        const std::uint64_t seed = i;

        const SteppedPrice stepped(price);
        const std::optional<float> affordable = stepped.Affordable(budget);
        if (affordable) {
            BigNumberValue quotient = budget;
            quotient.DivideValue(price);
            ASSERT_EQ(Bits(quotient), Bits({None, *affordable})) << budget.value << ' ' << price.value;
        }
        ASSERT_TRUE(compare(
            seed, [&] { return reference::PurchaseAmount(row, budget, price, stock, itemType, bonus); },
            [&](BigNumberValue& amount) {
                return purchase::PlainAmount(WantRule(row), affordable, stock,
                                             ItemLimit(ItemLimitOf(row, itemType, bonus)), amount);
            }))
            << "budget " << budget.value << ' ' << EnumName(budget.notation) << ", price " << price.value << ' '
            << EnumName(price.notation) << ", stock " << stock << ", shares " << row.itemWantRandomPercentMin << '-'
            << row.itemWantRandomPercentMax;
    }
    // Both ways are walked often.
    EXPECT_GT(compare.taken, 20'000);
    EXPECT_GT(compare.declined, 20'000);
}

// What a plain limit's draw is known to lie between, where it is known, against draws from many states; and where the
// bounds are not plain, not ordered, below 0 or beyond the plain rounding, nothing is known.
TEST(TimeAwayReference, ALimitIsDrawnBetweenItsKnownBounds) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        BigNumberValue low, high;
        bool isKnown;
    };
    const Case cases[] = {
        {{None, 0}, {None, 0}, true},
        {{None, 0}, {None, 0.4f}, true},
        {{None, 0.5f}, {None, 0.5f}, true},
        {{None, 1.5f}, {None, 2.5f}, true},
        {{None, 3.3333333f}, {None, 6.6666667f}, true},
        {{None, 7}, {None, 7}, true},
        {{None, 10}, {None, 20}, true},
        {{None, 0.1f}, {None, 999.99994f}, true},
        {{None, 8388607}, {None, 8388608}, false},
        {{None, 20}, {None, 10}, false},
        {{None, -1}, {None, 5}, false},
        {{None, 10}, {K, 2}, false},
        {{None, NAN}, {None, 5}, false},
        {{None, 1}, {None, kInfinity}, false},
    };
    for (const Case& limitCase : cases) {
        const ItemLimit limit(ItemLimitRange{limitCase.low, limitCase.high});
        const std::string name = std::to_string(limitCase.low.value) + " to " + std::to_string(limitCase.high.value);
        if (!limitCase.isKnown) {
            EXPECT_EQ(limit.leastDrawn, -kInfinity) << name;
            EXPECT_EQ(limit.ceiling, kInfinity) << name;
            continue;
        }
        EXPECT_GE(limit.ceiling, 1) << name;
        // The draws at both ends of the span come out as the bounds, and none between beyond them.
        bool isLeastDrawn = false, isMostDrawn = false;
        for (std::uint64_t seed = 0; seed < 20'000; ++seed) {
            Random::Seed(seed);
            const float drawn = limit.Draw().value;
            ASSERT_GE(drawn, limit.leastDrawn) << name << ", seed " << seed;
            ASSERT_LE(drawn, limit.ceiling) << name << ", seed " << seed;
            isLeastDrawn = isLeastDrawn || drawn == limit.leastDrawn;
            isMostDrawn = isMostDrawn || drawn == limit.ceiling || limit.ceiling == 1;
        }
        EXPECT_TRUE(isLeastDrawn && isMostDrawn) << name << ": bounds drawn " << isLeastDrawn << ' ' << isMostDrawn;
    }
}

// The shortcut for what the budget pays for of a thousand or more, against the plain rule: budgets from a thousand
// times the price to far above it, at the price's notation and at up to five above, stocks at a thousand and beyond or
// just below it, and kinds that the content does not have. It takes what the rule takes with the same draws, or
// declines before it draws anything.
TEST(TimeAwayReference, ALargePurchaseTakesWhatTheRuleTakes) {
    Generator chance(13);
    const auto anyPrice = [&chance]() -> BigNumberValue {
        const auto notation = static_cast<ENumberNotation>(chance.Range(0, 4));
        if (notation == None) return {None, static_cast<float>(chance.Range(1, 1000))};
        return {notation, chance.Range(0, 4) == 0 ? 1.f : chance.Range(1.f, 999.99f)};
    };
    // A budget of about `times` prices, or exactly that many.
    const auto budgetFor = [&chance](BigNumberValue price, float times) {
        BigNumberValue budget = price;
        budget.MultiplyValue(
            BigNumberValue::FromFloat(chance.Range(0, 3) == 0 ? times : times * chance.Range(1.f, 2.f)));
        return budget;
    };
    const auto anyPercent = [&chance] {
        return chance.Range(0, 6) == 0 ? chance.Range(-30, 140) : chance.Range(0, 101);
    };
    const auto anyCount = [&chance] {
        return chance.Range(0, 6) == 0 ? BigNumberValue::FromFloat(chance.Range(500.f, 40'000.f))
                                       : BigNumberValue{.value = static_cast<float>(chance.Range(0, 90))};
    };
    constexpr float kTimes[] = {999, 1000, 1001, 1500, 2500, 999'999, 1e6f, 3e7f, 1e9f, 1e12f, 1e15f};
    constexpr int kStocks[] = {999, 1000, 1001, 1999, 25'000, 478'297, 2'000'000};
    AgainstTheRule compare;
    for (int i = 0; i < 100'000; ++i) {
        const CustomerProfile row = AnyKind(chance, anyPercent, anyCount);
        const int bonus = chance.Range(0, 6) == 0 ? chance.Range(0, 3000) : chance.Range(0, 10);
        const BigNumberValue price = anyPrice();
        const BigNumberValue budget = budgetFor(price, kTimes[chance.Range(0, std::ssize(kTimes))]);
        const int stock = kStocks[chance.Range(0, std::ssize(kStocks))];
        const auto itemType = static_cast<EItemType>(chance.Range(0, kItemTypeCount));
        const std::uint64_t seed = i;

        BigNumberValue affordable = budget;
        affordable.DivideValue(price);
        ASSERT_TRUE(compare(
            seed, [&] { return reference::PurchaseAmount(row, budget, price, stock, itemType, bonus); },
            [&](BigNumberValue& amount) {
                return purchase::LargeAmount(WantRule(row), affordable.value, stock,
                                             ItemLimit(ItemLimitOf(row, itemType, bonus)), amount);
            }))
            << "budget " << budget.value << ' ' << EnumName(budget.notation) << ", price " << price.value << ' '
            << EnumName(price.notation) << ", stock " << stock << ", shares " << row.itemWantRandomPercentMin << '-'
            << row.itemWantRandomPercentMax << ", bonus " << bonus;
    }
    EXPECT_GT(compare.taken, 40'000);
    EXPECT_GT(compare.declined, 10'000);
}

// What a plain count of a line costs and earns, against the money arithmetic of the plain evaluation: prices at the
// edges of the normal form and of every notation below the last, counts from 1 to 999, and multipliers from 1 to below
// a thousand. The cost is in normal form again, so that its earnings may be worked out the same way.
TEST(TimeAwayReference, APlainCostAndItsEarningsReckonAsBefore) {
    Generator chance(17);
    using Plain = reference::Money;
    const auto anyPrice = [&chance]() -> BigNumberValue {
        const auto notation = static_cast<ENumberNotation>(chance.Range(0, Ordinal(ENumberNotation::Qz)));
        constexpr float kEdges[] = {1, 1.0001f, 999, 999.5f, 999.99994f};
        if (notation == None) {
            constexpr float kPlainEdges[] = {0, 1, 2, 500, 998, 999};
            return {None, chance.Range(0, 2) == 0 ? kPlainEdges[chance.Range(0, std::ssize(kPlainEdges))]
                                                  : static_cast<float>(chance.Range(0, 1000))};
        }
        return {notation,
                chance.Range(0, 2) == 0 ? kEdges[chance.Range(0, std::ssize(kEdges))] : chance.Range(1.f, 999.99994f)};
    };
    const auto anyFactor = [&chance] {
        constexpr float kFactors[] = {1, 1.5f, 4.4f, 999, 999.99994f};
        return chance.Range(0, 2) == 0 ? kFactors[chance.Range(0, std::ssize(kFactors))] : chance.Range(1.f, 999.99f);
    };
    for (int i = 0; i < 200'000; ++i) {
        const BigNumberValue price = anyPrice();
        ASSERT_TRUE(money::IsNormal(price));
        const auto count =
            static_cast<float>(chance.Range(0, 4) == 0 ? 999 - chance.Range(0, 3) : chance.Range(1, 1000));
        const float factor = anyFactor();

        Plain plainCost{price};
        plainCost.MultiplyValue(Plain{{.value = count}});
        const BigNumberValue cost = money::ScaledNormal(price, count);
        ASSERT_EQ(Bits(cost), Bits(plainCost.amount))
            << price.value << ' ' << EnumName(price.notation) << " x " << count;
        ASSERT_TRUE(money::IsNormal(cost)) << price.value << ' ' << EnumName(price.notation) << " x " << count;

        Plain plainEarned = plainCost;
        plainEarned.MultiplyValue(factor);
        ASSERT_EQ(Bits(money::ScaledNormal(cost, factor)), Bits(plainEarned.amount))
            << cost.value << ' ' << EnumName(cost.notation) << " x " << factor;
    }
    // What is not in normal form is told apart.
    for (const BigNumberValue amount :
         {BigNumberValue{None, 0.5f}, BigNumberValue{None, 1000}, BigNumberValue{None, -1}, BigNumberValue{K, 0.5f},
          BigNumberValue{K, 1000}, BigNumberValue{M, NAN}}) {
        EXPECT_FALSE(money::IsNormal(amount)) << amount.value << ' ' << EnumName(amount.notation);
    }
}

}  // namespace
}  // namespace mg
