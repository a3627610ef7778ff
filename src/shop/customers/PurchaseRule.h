#pragma once

// How much of an item a customer takes: the same rule in the live shop and during time away.

#include "core/content/CustomerProfile.h"

namespace mg {

// A share of what the budget can pay for, and no more than the stock.
BigNumberValue DrawWantedAmount(const CustomerProfile& profile, BigNumberValue price, int stockCount);

// The most that one purchase takes. Later item types go in smaller numbers; `bonus` is added to all alike.
BigNumberValue DrawItemLimit(const CustomerProfile& profile, EItemType itemType, int bonus);

}  // namespace mg
