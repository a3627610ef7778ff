#pragma once

// How much of an item a customer takes: the same rule in the live shop and during time away. Inline, since time away
// applies it millions of times.

#include <algorithm>
#include <array>
#include <limits>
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

}  // namespace purchase

// What a kind of customer wants of what its budget can pay for, with the shares that it leaves out looked up once:
// time away applies it to every purchase of the kind.
struct WantRule {
    explicit WantRule(const CustomerProfile& profile)
        : percentMin(profile.itemWantRandomPercentMin),
          percentMax(profile.itemWantRandomPercentMax),
          isListed(percentMin >= 0 && percentMin <= 100 && percentMax >= 0 && percentMax <= 100),
          shareMin(isListed ? purchase::kSharesLeft[percentMin] : 0),
          shareMax(isListed ? purchase::kSharesLeft[percentMax] : 0) {}

    int percentMin, percentMax;
    bool isListed;
    float shareMin, shareMax;
};

namespace purchase {

// The rule below while what the budget can pay for is below a thousand and plain, the shares are listed and the upper
// bound of the draw stays below a thousand: the operations then come down to the same float arithmetic and rounding,
// without the steps between notations. Nothing when one of those does not hold, before anything is drawn.
inline std::optional<BigNumberValue> PlainWanted(const WantRule& rule, BigNumberValue affordable,
                                                 BigNumberValue stock) {
    const float plain = affordable.value;
    if (affordable.notation != ENumberNotation::None || !(plain >= 0 && plain < money::kStep)) return {};
    if (!rule.isListed) return {};
    // A listed share is from 0 to 1, so its part of the amount is below a thousand, as is the upper bound once
    // checked; the lower bound and the draw can fall below 0.
    const float high = plain + money::RoundSmallPlain(plain * rule.shareMax);
    if (!(high < money::kStep)) return {};
    const float low = money::RoundPlain(plain - money::RoundSmallPlain(plain * rule.shareMin));
    const BigNumberValue wanted{.value = money::RoundPlain(Random::Range(low, money::RoundSmallPlain(high)))};
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

}  // namespace purchase

// A share of what the budget can pay for, `affordable` being the budget divided by the price, and no more than the
// stock.
inline BigNumberValue WantedOf(const WantRule& rule, BigNumberValue affordable, int stockCount) {
    const bool isPlainStock = stockCount >= 0 && stockCount < money::kStep;
    const auto stock = isPlainStock ? BigNumberValue{.value = static_cast<float>(stockCount)}
                                    : BigNumberValue::FromFloat(static_cast<float>(stockCount));
    if (affordable.IsLessThanOrEqualZero()) affordable.SetToZero();
    if (affordable.IsMoreThanOrEqual(stock)) affordable = stock;
    if (const auto wanted = purchase::PlainWanted(rule, affordable, stock)) return *wanted;

    BigNumberValue low = affordable, high = affordable;
    low.ReduceValue(purchase::RestOf(affordable, rule.percentMin));
    high.AddValue(purchase::RestOf(affordable, rule.percentMax));
    const BigNumberValue wanted = purchase::Between(low, high);
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

inline BigNumberValue DrawWantedAmount(const CustomerProfile& profile, BigNumberValue price, int stockCount) {
    BigNumberValue affordable = profile.maxMoney;
    affordable.DivideValue(price);
    return WantedOf(WantRule(profile), affordable, stockCount);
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

// A limit's bounds, and whether both are plain, where drawing the limit is rounding a plain draw.
struct ItemLimit {
    ItemLimit() = default;
    explicit ItemLimit(ItemLimitRange range)
        : range(range),
          isPlain(range.low.notation == ENumberNotation::None && range.high.notation == ENumberNotation::None) {
        // A plain draw adds to the low bound a share from 0 to 1 of the span, so it lies from the low bound to the low
        // bound plus the whole span, as rounded; and rounding keeps that order from 0 to below kWhole.
        const float low = range.low.value, high = range.high.value;
        const float highest = low + (high - low);
        if (isPlain && low >= 0 && high >= low && highest < money::kWhole) {
            leastDrawn = money::RoundSmallPlain(low);
            ceiling = std::max(money::RoundSmallPlain(highest), 1.f);
        }
    }

    BigNumberValue Draw() const {
        if (isPlain) return {.value = money::RoundPlain(Random::Range(range.low.value, range.high.value))};
        return DrawItemLimit(range);
    }

    ItemLimitRange range{};
    bool isPlain = false;
    // Bounds of a plain limit's draw where they are known: no draw comes out below `leastDrawn`, and none above
    // `ceiling`, which is also at least 1. Where they are not, no amount is at most the one or at least the other.
    float leastDrawn = -std::numeric_limits<float>::infinity();
    float ceiling = std::numeric_limits<float>::infinity();
};

// A price with the mantissas that it steps up to when a budget of a higher notation is divided by it, each a
// thousandth of the one before, as the division aligns them. Time away works them out once for each shelf.
struct SteppedPrice {
    static constexpr int kSteps = 3;

    SteppedPrice() = default;
    explicit SteppedPrice(BigNumberValue price)
        : own(price), scalesPlainly(money::IsNormal(price) && price.notation < ENumberNotation::Qz) {
        stepped[0] = price.value;
        for (int step = 1; step < kSteps; ++step) stepped[step] = stepped[step - 1] / money::kStep;
    }

    // What the budget can pay for: the plain quotient that dividing the budget by the price gives, when the budget's
    // notation is the price's or a step or two above.
    std::optional<float> Affordable(BigNumberValue budget) const {
        const int steps = Ordinal(budget.notation) - Ordinal(own.notation);
        if (steps < 0 || steps >= kSteps) return {};
        const float divisor = stepped[steps];
        return divisor == 0 ? 0 : budget.value / divisor;
    }

    BigNumberValue own;
    // Then what a plain count of it costs, and the earnings of that, are in normal form too.
    bool scalesPlainly = false;
    std::array<float, kSteps> stepped{};
};

namespace purchase {

// The wanted amount and the limit as WantedOf and the limit's draw give them, and the smaller of the two, while what
// the budget pays for (`affordable`) is plain and below a thousand, the shares are listed, the upper bound of the
// wanted amount stays below a thousand and the limit is plain. The stock is plain there, or of a notation above what
// is wanted, so that it bounds nothing. False when one of those does not hold, before anything is drawn; true with
// `amount` 0 when nothing is wanted, with the limit not drawn.
inline bool PlainAmount(const WantRule& want, std::optional<float> affordable, int stockCount, const ItemLimit& limit,
                        BigNumberValue& amount) {
    if (!affordable || !want.isListed || !limit.isPlain || stockCount < 0) return false;
    const bool isPlainStock = stockCount < money::kStep;
    const auto stock = static_cast<float>(stockCount);
    float plain = *affordable <= 0 ? 0 : *affordable;
    if (isPlainStock && plain >= stock) plain = stock;
    if (!(plain >= 0 && plain < money::kStep)) return false;
    const float high = plain + money::RoundSmallPlain(plain * want.shareMax);
    if (!(high < money::kStep)) return false;

    // The share's part rounds to no more than half above the amount, so the lower bound rounds from -0.5 or more, to 0
    // or more; a draw between two bounds from 0 to below a thousand lies there too.
    const float low = money::RoundPlain(plain - money::RoundSmallPlain(plain * want.shareMin));
    const float top = money::RoundSmallPlain(high);
    // The wanted amount is drawn from `low` up to `top`, which is no less (a share is added to the amount for the one
    // and taken from it for the other), and the stock is no less than `low`. Where even `low` is as much as the limit
    // can come to, the limit is what is taken, and the wanted amount's draw only moves on.
    if (low >= limit.ceiling) {
        Random::Skip();
        amount = {.value = money::RoundSmallPlain(Random::Range(limit.range.low.value, limit.range.high.value))};
        return true;
    }
    float wanted = money::RoundSmallPlain(Random::Range(low, top));
    if (isPlainStock && wanted > stock) wanted = stock;
    if (wanted <= 0) {
        amount = {};
        return true;
    }
    // And where the wanted amount is no more than the least that the limit comes to, it is taken whatever the draw.
    if (wanted <= limit.leastDrawn) {
        Random::Skip();
        amount = {.value = wanted};
        return true;
    }
    const float most = money::RoundPlain(Random::Range(limit.range.low.value, limit.range.high.value));
    amount = {.value = wanted > most ? most : wanted};
    return true;
}

// The same where what the budget pays for (`affordable`, the plain quotient) is a thousand or more and so is the
// stock, the shares are listed and the limit is plain. The stock, of a higher notation than the plain limit, then
// bounds nothing that the limit does not, and the wanted amount comes out of the same operations as in WantedOf with
// the notation of `affordable` known. False when one of those does not hold, before anything is drawn.
inline bool LargeAmount(const WantRule& want, float affordable, int stockCount, const ItemLimit& limit,
                        BigNumberValue& amount) {
    if (!want.isListed || !limit.isPlain || stockCount < money::kStep || !(affordable >= money::kStep)) return false;
    const BigNumberValue whole{.value = affordable};
    BigNumberValue low = whole, high = whole, restMax = whole;
    // A share of a thousand or more carries up to a notation above the plain whole, and taking it from the whole then
    // leaves 0.
    if (affordable * want.shareMin >= money::kStep) {
        low = {};
    } else {
        BigNumberValue restMin = whole;
        restMin.MultiplyValue(want.shareMin);
        low.ReduceValue(restMin);
    }
    restMax.MultiplyValue(want.shareMax);
    high.AddValue(restMax);
    const BigNumberValue wanted = Between(low, high);
    if (wanted.IsLessThanOrEqualZero()) {
        amount = {};
        return true;
    }
    // The limit is plain here, and its draw is the plain one.
    const BigNumberValue most{.value = money::RoundPlain(Random::Range(limit.range.low.value, limit.range.high.value))};
    amount = wanted.IsMoreThan(most) ? most : wanted;
    return true;
}

}  // namespace purchase

}  // namespace mg
