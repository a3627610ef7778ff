/*
 * Turns album positions into cards, amounts and a display order. The remainder of a position by
 * the white count is the save index, and a remainder that differs from the position marks a black
 * card. An expansion with no shown monsters has no positions, so Sorted returns an empty list
 * without ever taking that remainder.
 */
#include "cards/album/AlbumOrder.h"

#include <algorithm>
#include <numeric>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"

namespace mg::album {
namespace {

// Six borders, first plain and then foil, make the twelve variants.
constexpr int kBorderCount = kPageSize / 2;

int WhiteCount(ECardExpansionType expansion) {
    return kPageSize * static_cast<int>(InventoryBase::GetShownMonsterList(expansion).size());
}

// Lower keys come first.
std::pair<int, int> SortKey(ECardExpansionType expansion, ECollectionSortingType order, int position) {
    const CardData card = CardAt(expansion, position);
    const int amount = AmountAt(expansion, position);
    switch (order) {
        case ECollectionSortingType::Amount: return {0, -amount};
        // Negated, so that the highest fame comes first; cards not owned get 0.
        case ECollectionSortingType::Fame: return {0, amount > 0 ? -CPlayerData::GetCardFameAmount(card) : 0};
        case ECollectionSortingType::Type: return {card.isDestiny, position % kPageSize};
        case ECollectionSortingType::Rarity:
            return {card.isDestiny, Ordinal(InventoryBase::GetMonsterData(card.monsterType)->Rarity)};
        // Equal keys leave the positions in their own order, as the sort is stable.
        default: return {};
    }
}

}  // namespace

int PositionCount(ECardExpansionType expansion) {
    return WhiteCount(expansion) * (expansion == ECardExpansionType::Ghost ? 2 : 1);
}

CardData CardAt(ECardExpansionType expansion, int position) {
    const int index = position % WhiteCount(expansion);
    return {.expansionType = expansion,
            .monsterType = CPlayerData::GetMonsterTypeFromCardSaveIndex(index, expansion),
            .borderType = static_cast<ECardBorderType>(index % kBorderCount),
            .isFoil = index % kPageSize >= kBorderCount,
            .isDestiny = index != position};
}

int AmountAt(ECardExpansionType expansion, int position) {
    const int index = position % WhiteCount(expansion);
    return CPlayerData::GetCardAmountByIndex(index, expansion, index != position);
}

int CollectedCount(ECardExpansionType expansion) {
    const int black = expansion == ECardExpansionType::Ghost ? CPlayerData::GetCardCollectedAmount(expansion, true) : 0;
    return std::min(CPlayerData::GetCardCollectedAmount(expansion, false) + black, PositionCount(expansion));
}

std::vector<int> Sorted(ECardExpansionType expansion, ECollectionSortingType order, bool compact) {
    std::vector<int> positions(PositionCount(expansion));
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<std::pair<int, int>> keys;
    for (const int position : positions) keys.push_back(SortKey(expansion, order, position));
    // The keys were filled while the positions still ran 0, 1, 2, so a position is also the index
    // of its key.
    std::ranges::stable_sort(positions, {}, [&keys](int position) { return keys[position]; });
    // Stable, so both halves keep their order: 3, 0, 2, 1 with 0 and 1 not owned becomes 3, 2, 0,
    // 1.
    if (compact)
        std::ranges::stable_partition(positions, [=](int position) { return AmountAt(expansion, position) > 0; });
    return positions;
}

}  // namespace mg::album
