#pragma once

// The vocabulary of the cards. Values are saved, and names form art keys and terms, so neither ever changes.

#include "core/content/MonsterType.h"
#include "engine/base/Enum.h"

namespace mg {

// clang-format off

MG_ENUM(ECardExpansionType, None = -1, Quellith, Destiny, Ghost, Korvane, FantasyRPG, CatJob, Saltvane, MAX);

MG_ENUM(ECardBorderType, Base, FirstEdition, Silver, Gold, EX, FullArt);

MG_ENUM(ERarity, Common, Rare, Epic, Legendary, SuperLegend);

// A monster's element, and the look of a card's front. Destiny to GhostBlack are looks only.
MG_ENUM(EElementIndex,
    None = -1, Fire, Earth, Water, Wind, Destiny, Champion, GhostWhite, GhostBlack, Korvane, FantasyRPG, CatJob,
    Saltvane, SaltvaneBW, SaltvaneJP);

MG_ENUM(EMonsterRole, PhysicalAttacker, Defender, Support, Healer, MagicalAttacker, AllRounder, Disruptor);

// The unopened packs that the player collects.
MG_ENUM(ECollectionPackType,
    None = -1,
    BasicCardPack, RareCardPack, EpicCardPack, LegendaryCardPack,
    DestinyBasicCardPack, DestinyRareCardPack, DestinyEpicCardPack, DestinyLegendaryCardPack,
    GhostPack, KorvanePack, FantasyRPGPack, CatJobPack, SaltvanePack, SaltvaneBWPack, SaltvaneJPPack,
    MAX);

MG_ENUM(ECollectionSortingType, Default, Amount, Fame, Type, Rarity);

// clang-format on

}  // namespace mg
