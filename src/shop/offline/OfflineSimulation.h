#pragma once

// What the shop does while the game is closed, worked out in one go and without walking anybody.

#include "shop/offline/OfflineReport.h"

namespace mg {

// Refills, delivers and sells for that many seconds, books it all, and tells what happened.
OfflineReport SimulateTimeAway(int timePassed);

// Runs the vehicles on, paying for automatic orders from the present balance. Adds their cost to `totalCost` and gives
// the units delivered; the caller books both.
ByItemType<int> EvaluateRestockedAmount(int timePassed, BigNumberValue& totalCost);

// Each customer passes every shelf that can be reached. Takes the goods; the caller books the earnings.
OfflineSales EvaluateOfflineCustomerPurchasedItem(int customerCount);

}  // namespace mg
