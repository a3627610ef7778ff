#pragma once

// The customers' part of time away as it was first written: plain, slow and known to be right. The game's own
// evaluation must give the same sales, stock and shelves, bit for bit, from the same state and the same draws.

#include "core/content/CustomerProfile.h"
#include "core/money/BigNumberValue.h"
#include "shop/offline/OfflineReport.h"

namespace mg::reference {

// The money arithmetic of that first version, one step at a time.
struct Money {
    BigNumberValue amount;

    static Money FromFloat(float value);
    void AddValue(Money other);
    void ReduceValue(Money other);
    void MultiplyValue(float factor);
    void MultiplyValue(Money other);
    void DivideValue(float divisor);
    void DivideValue(Money other);
    void RandomRange(Money low, Money high);
    int ToInt() const;
    bool IsMoreThanOrEqual(Money other) const;
    bool IsMoreThan(Money other) const;
    bool IsLessThanOrEqualZero() const { return amount.IsLessThanOrEqualZero(); }
};

OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount);

// What one customer of the row's kind with that budget takes of a line: what it wants, and no more than its limit,
// which is drawn only when it wants something.
BigNumberValue PurchaseAmount(const CustomerProfile& row, BigNumberValue budget, BigNumberValue price, int stockCount,
                              EItemType itemType, int bonus);

}  // namespace mg::reference
