#pragma once

// Draws the cards of one kind of pack: a monster by rarity, then foil and border for each card.

#include <array>
#include <span>
#include <vector>

#include "core/content/CardData.h"

namespace mg {

struct CardUISetting;

class PackDraw {
public:
    static constexpr int kCardsPerPack = 4;

    // From the shown monsters of the pack's expansion.
    explicit PackDraw(ECollectionPackType packType);
    PackDraw(ECollectionPackType packType, std::span<const EMonsterType> monsters, const CardUISetting& setting);

    // Fewer than four cards only when the monsters run out. Each card's foil chance is `foilBoost` percent above the
    // last one's.
    std::vector<CardData> Draw(bool isFoilPack, float foilBoost = 0) const;
    // What every pack holds until the tutorial is over.
    static std::vector<CardData> TutorialPack();

    // The monsters to pick from, Common to Legendary.
    using Pools = std::array<std::vector<EMonsterType>, 4>;

private:
    ECollectionPackType m_PackType;
    bool m_CanHaveDuplicate;
    Pools m_Pools;
};

}  // namespace mg
