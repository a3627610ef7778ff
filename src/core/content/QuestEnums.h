#pragma once

// The quests. Player state keeps each quest's level at the position of its value.

#include "engine/base/Enum.h"

namespace mg {

// clang-format off
MG_ENUM(EQuestType,
    None = -1, MainCounterLevel, QuellithCardCollected, UnlockQuellithBasicBox, UnlockQuellithLegendPack,
    SellQuellithBasicPack, SellQuellithRareBox, SellQuellithEpicPack, SellQuellithLegendBox, CustomerVisit,
    EarnGlobalShopPoint, UnlockMediumShelf, UnlockLargeShelf, UnlockGiantShelf, UnlockPiggyAStatue,
    UnlockPiggyBStatue, UnlockPiggyCStatue, UnlockPiggyDStatue, UpgradeSmallShelf, UpgradeSmallTable,
    UpgradeMediumTable, UpgradeLongTable, UpgradeATMLevel, UpgradeLoudspeakerLevel, UpgradeTrolleyLevel,
    UpgradePackStorageLevel, UpgradePiggyStatueLevel, UpgradeStarfishStatueLevel, UpgradeGolemStatueLevel,
    UpgradeBatStatueLevel, UnlockVehicleVan, UnlockVehicleTruck, UnlockVehicleTrailer, UpgradeBike, UpgradeVan,
    UpgradeHelicopter, DestinyCardCollected, SellDestinyBasicPack, SellDestinyRarePack, SellDestinyEpicPack,
    SellDestinyLegendPack, GhostCardCollected, SellGhostPack);
// clang-format on

}  // namespace mg
