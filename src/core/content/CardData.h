#pragma once

// One card. Field names and order are part of the save format.

#include "core/content/CardEnums.h"

namespace mg {

struct CardData {
    ECardExpansionType expansionType{};
    EMonsterType monsterType{};
    ECardBorderType borderType{};
    bool isFoil = false;
    // On a Ghost card, the black face.
    bool isDestiny = false;
    bool isChampionCard = false;
    // The first of its kind in the player's collection.
    bool isNew = false;

    bool operator==(const CardData&) const = default;
};

}  // namespace mg
