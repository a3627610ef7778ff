#pragma once

// How much of an item a customer takes: the same rule in the live shop and during time away. Inline, since time away
// applies it millions of times.

#include <array>
#include <optional>

#include "core/content/CustomerProfile.h"

namespace mg {

namespace purchase {

// The same quotients as the division, which time away would otherwise carry out twice for each purchase.
constexpr auto kSharesLeft = [] {
    std::array<float, 101> shares{};
    for (int percent = 0; percent <= 100; ++percent) shares[percent] = static_cast<float>(100 - percent) / 100;
    return shares;
}();

inline BigNumberValue RestOf(BigNumberValue amount, int percent) {
    const bool isListed = percent >= 0 && percent <= 100;
    amount.MultiplyValue(isListed ? kSharesLeft[percent] : static_cast<float>(100 - percent) / 100);
    return amount;
}

inline BigNumberValue Between(BigNumberValue low, BigNumberValue high) {
    BigNumberValue drawn;
    drawn.RandomRange(low, high);
    return drawn;
}

// The rule below while what the budget can pay for is below a thousand and plain, the shares are listed and the upper
// bound of the draw stays below a thousand: the operations then come down to the same float arithmetic and rounding,
// without the steps between notations. Nothing when one of those does not hold, before anything is drawn.
inline std::optional<BigNumberValue> PlainWanted(const CustomerProfile& profile, BigNumberValue affordable,
                                                 BigNumberValue stock) {
    const int percentMin = profile.itemWantRandomPercentMin, percentMax = profile.itemWantRandomPercentMax;
    const float plain = affordable.value;
    if (affordable.notation != ENumberNotation::None || !(plain >= 0 && plain < money::kStep)) return {};
    if (percentMin < 0 || percentMin > 100 || percentMax < 0 || percentMax > 100) return {};
    // A listed share is from 0 to 1, so its part of the amount is below a thousand, as is the upper bound once
    // checked; the lower bound and the draw can fall below 0.
    const float high = plain + money::RoundSmallPlain(plain * kSharesLeft[percentMax]);
    if (!(high < money::kStep)) return {};
    const float low = money::RoundPlain(plain - money::RoundSmallPlain(plain * kSharesLeft[percentMin]));
    const BigNumberValue wanted{.value = money::RoundPlain(Random::Range(low, money::RoundSmallPlain(high)))};
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

}  // namespace purchase

// A share of what the budget can pay for, and no more than the stock.
inline BigNumberValue DrawWantedAmount(const CustomerProfile& profile, BigNumberValue price, int stockCount) {
    const bool isPlainStock = stockCount >= 0 && stockCount < money::kStep;
    const auto stock = isPlainStock ? BigNumberValue{.value = static_cast<float>(stockCount)}
                                    : BigNumberValue::FromFloat(static_cast<float>(stockCount));
    BigNumberValue affordable = profile.maxMoney;
    affordable.DivideValue(price);
    if (affordable.IsLessThanOrEqualZero()) affordable.SetToZero();
    if (affordable.IsMoreThanOrEqual(stock)) affordable = stock;
    if (const auto wanted = purchase::PlainWanted(profile, affordable, stock)) return *wanted;

    BigNumberValue low = affordable, high = affordable;
    low.ReduceValue(purchase::RestOf(affordable, profile.itemWantRandomPercentMin));
    high.AddValue(purchase::RestOf(affordable, profile.itemWantRandomPercentMax));
    const BigNumberValue wanted = purchase::Between(low, high);
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

// The bounds of the most that one purchase takes. Later item types go in smaller numbers; `bonus` is added to all
// alike. They depend on the kind of customer alone, so time away works them out once for each.
struct ItemLimitRange {
    BigNumberValue low, high;
};

inline ItemLimitRange ItemLimitOf(const CustomerProfile& profile, EItemType itemType, int bonus) {
    const auto scaled = [&](BigNumberValue count) {
        count.DivideValue(BigNumberValue{.value = static_cast<float>(2 * Ordinal(itemType) + 1)});
        count.AddValue({.value = static_cast<float>(bonus)});
        return count;
    };
    return {scaled(profile.maxItemCountRangeMin), scaled(profile.maxItemCountRangeMax)};
}

inline BigNumberValue DrawItemLimit(const ItemLimitRange& range) { return purchase::Between(range.low, range.high); }

inline BigNumberValue DrawItemLimit(const CustomerProfile& profile, EItemType itemType, int bonus) {
    return DrawItemLimit(ItemLimitOf(profile, itemType, bonus));
}

}  // namespace mg
