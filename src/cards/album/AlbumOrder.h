#pragma once

// Which card lies where in an expansion's album. A position is a card save index; in the Ghost album the black cards
// follow all the white ones.

#include <vector>

#include "core/content/CardData.h"

namespace mg::album {

// A page holds as many cards as a monster has variants.
inline constexpr int kPageSize = 12;

int PositionCount(ECardExpansionType expansion);
CardData CardAt(ECardExpansionType expansion, int position);
int AmountAt(ECardExpansionType expansion, int position);
int CollectedCount(ECardExpansionType expansion);

// Every position, in display order. `compact` moves what is not owned behind what is.
std::vector<int> Sorted(ECardExpansionType expansion, ECollectionSortingType order, bool compact = false);

}  // namespace mg::album
