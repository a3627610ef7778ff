#pragma once

// Playable shops for tests, benchmarks and pictures. In each the tutorial is over, the shelves and the warehouse are
// stocked, every unlocked vehicle has a standing order, and no timer runs.
//
//     Start(kSkipTutorial);
//     PrepareShop(*m_Driver, ShopSize::Small);
//
// `marrowgate-prepare Small|Middling|Full DIR`, a program among the tests, leaves such a shop in a data folder.

#include "engine/base/Enum.h"

namespace mg {

namespace drive {
class Driver;
}

// Small: level 1 and one room. By shelf index: the main counter, two builders, two small shelves and a small table.
//        The bike, basic packs, 20,000 coins, 100 fame and 200 gems.
// Middling: level 8 and eight rooms, with every shelf, booster, vehicle and item of that level and a few decorations.
// Full: level 20 and sixteen rooms, with 200 objects, every vehicle and item, and riches.
MG_ENUM(ShopSize, Small, Middling, Full);

// Only writes player state, which may then be changed further; the scene must be rebuilt before the next frame.
void FillPlayerState(ShopSize size);
// Restarts the game on the player state as it stands, and runs until the loading screen has hidden. The embedded
// backend takes over the gem balance.
void RebuildShop(drive::Driver& driver);
// Both, in a game that has started.
void PrepareShop(drive::Driver& driver, ShopSize size);

// Every start after the tutorial opens the time-away report. This claims one that covers less than a minute.
void DismissBriefReport(drive::Driver& driver);

}  // namespace mg
