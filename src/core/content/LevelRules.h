#pragma once

// The rules that objects, vehicles and items share for reading their per-level lists.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/money/BigNumberValue.h"

namespace mg {

// A level beyond the list reads its last entry.
template <class T>
T AtLevel(const std::vector<T>& list, int level, T whenEmpty = {}) {
    return list.empty() ? whenEmpty : list[std::clamp(level, 0, static_cast<int>(list.size()) - 1)];
}

// The listed cost under the game manager's multipliers.
BigNumberValue MoneyCostAtLevel(const std::vector<BigNumberValue>& costs, int level);

// The game manager's hard limit while it is forced, else the last level of the first list that is not empty.
int HighestLevel(std::initializer_list<std::size_t> listSizes);

}  // namespace mg
