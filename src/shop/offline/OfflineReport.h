#pragma once

// What happened in the shop during one absence.

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"

namespace mg {

inline constexpr int kItemTypeCount = Ordinal(EItemType::Max);

// A figure for each item type.
template <class T>
using ByItemType = std::array<T, kItemTypeCount>;

inline std::int64_t Total(const ByItemType<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

struct OfflineSales {
    ByItemType<int> sold{};
    ByItemType<BigNumberValue> earned{};
};

struct OfflineReport {
    template <class Kind>
    struct Upgrade {
        Kind kind;
        int level;
    };

    int timePassed = 0;
    // The part of it in which customers came.
    int timeCounted = 0;
    int customerCount = 0;

    std::vector<Upgrade<EPlacedObjectIndex>> upgradedObjects;
    std::vector<Upgrade<ERestockerType>> upgradedRestockers;
    std::optional<Upgrade<EItemType>> upgradedItem;

    OfflineSales sales;
    BigNumberValue totalEarning;

    // Put into storage, and still in vehicles that have come back.
    ByItemType<int> restocked{};
    ByItemType<int> readyForCollection{};
    BigNumberValue totalRestockCost;
};

}  // namespace mg
