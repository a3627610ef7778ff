#pragma once

// One kind of shopper. Every customer gets a copy of its row, and spends that copy's `maxMoney`.

#include <string>
#include <vector>

#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"

namespace mg {

struct CustomerProfile {
    std::string name;
    ECustomerType type = ECustomerType::None;
    // In percent. Rows are tried from the last to the first, and the first takes what is left.
    float appearRate = 0;
    BigNumberValue maxMoneyRangeMin;
    BigNumberValue maxMoneyRangeMax;
    BigNumberValue maxMoney;
    int itemWantRandomPercentMin = 0;
    int itemWantRandomPercentMax = 0;
    BigNumberValue maxItemCountRangeMin;
    BigNumberValue maxItemCountRangeMax;
    // Never bought while the player is away.
    std::vector<EItemType> ignoreItemList;
};

}  // namespace mg
