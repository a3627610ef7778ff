#pragma once

// Steps on the saved records that the parts of InventoryBase share. Not for other callers.

#include <algorithm>
#include <optional>

#include "core/player/CPlayerData.h"
#include "engine/base/Math.h"

namespace mg {

inline ShelfInventoryData* FindShelfEntry(int shelfIndex) {
    auto& entries = CPlayerData::m_ShelfInventoryDataList;
    // Except halfway through a removal an entry stands at its own number, and every sale comes through here.
    if (shelfIndex >= 0 && shelfIndex < std::ssize(entries) && entries[shelfIndex].shelfIndex == shelfIndex) {
        return &entries[shelfIndex];
    }
    const auto entry = std::ranges::find(entries, shelfIndex, &ShelfInventoryData::shelfIndex);
    return entry != entries.end() ? &*entry : nullptr;
}

// Months away can deliver more than an int holds, so a count stops at the end of its range.
inline void AddClamped(int& count, double amount) { count = ToInt(count + amount); }

// Starting what runs, or stopping what does not, leaves the timer alone.
void SetUpgrading(auto& record, bool isUpgrading) {
    if (record.isUpgrading == isUpgrading) return;
    record.isUpgrading = isUpgrading;
    record.upgradeTimePassed = 0;
}

// The first index with the least time left, among those that have a second or more to go.
std::optional<int> FindSoonest(int count, std::invocable<int> auto secondsLeft) {
    std::optional<int> soonest;
    double least = 0;
    for (int index = 0; index < count; ++index) {
        const double left = secondsLeft(index);
        if (left >= 1 && (!soonest || left < least)) {
            soonest = index;
            least = left;
        }
    }
    return soonest;
}

}  // namespace mg
