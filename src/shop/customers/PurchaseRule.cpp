/*
 * Draws at random how much of an item a customer wants and how much one purchase may take at most.
 * Neither function applies the other's result, and both draw through Between, so equal inputs can
 * give different amounts.
 */
#include "shop/customers/PurchaseRule.h"

namespace mg {
namespace {

BigNumberValue RestOf(BigNumberValue amount, int percent) {
    amount.MultiplyValue(static_cast<float>(100 - percent) / 100);
    return amount;
}

BigNumberValue Between(BigNumberValue low, BigNumberValue high) {
    BigNumberValue drawn;
    drawn.RandomRange(low, high);
    return drawn;
}

}  // namespace

BigNumberValue DrawWantedAmount(const CustomerProfile& profile, BigNumberValue price, int stockCount) {
    const auto stock = BigNumberValue::FromFloat(static_cast<float>(stockCount));
    BigNumberValue affordable = profile.maxMoney;
    affordable.DivideValue(price);
    if (affordable.IsLessThanOrEqualZero()) affordable.SetToZero();
    if (affordable.IsMoreThanOrEqual(stock)) affordable = stock;

    BigNumberValue low = affordable, high = affordable;
    // With 10 affordable and percents of 60 and 80, low is 10 - 4 = 6 and high is 10 + 2 = 12. The
    // draw can therefore pass the affordable amount, and the stock has to cap it once more.
    low.ReduceValue(RestOf(affordable, profile.itemWantRandomPercentMin));
    high.AddValue(RestOf(affordable, profile.itemWantRandomPercentMax));
    const BigNumberValue wanted = Between(low, high);
    return wanted.IsMoreThan(stock) ? stock : wanted;
}

BigNumberValue DrawItemLimit(const CustomerProfile& profile, EItemType itemType, int bonus) {
    const auto scaled = [&](BigNumberValue count) {
        // Ordinals 0, 1 and 2 divide by 1, 3 and 5. The bonus comes after the division, so it
        // counts in full.
        count.DivideValue(BigNumberValue{.value = static_cast<float>(2 * Ordinal(itemType) + 1)});
        count.AddValue({.value = static_cast<float>(bonus)});
        return count;
    };
    return Between(scaled(profile.maxItemCountRangeMin), scaled(profile.maxItemCountRangeMax));
}

}  // namespace mg
