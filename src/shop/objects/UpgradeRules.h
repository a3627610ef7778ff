#pragma once

// What builds and upgrades have in common, whether of an object or of a vehicle.

#include "core/money/BigNumberValue.h"

namespace mg {

// The leaderboard points for finishing a level that cost this much.
int UpgradePoints(BigNumberValue moneyCost, int seconds, int fameCost);

// Tells the screens how many builders are free.
void AnnounceBuilderCount();

void PlayUpgradeFinishedSound();

}  // namespace mg
