#pragma once

// What builds and upgrades have in common, whether of an object or of a vehicle.

#include <string>

#include "core/money/BigNumberValue.h"

namespace mg {

// The leaderboard points for finishing a level that cost this much.
int UpgradePoints(BigNumberValue moneyCost, int seconds, int fameCost);

// Tells the screens how many builders are free.
void AnnounceBuilderCount();

// The device's notice for the end of a timer. `enumName` and `index` together name it.
void ScheduleUpgradeNotice(int secondsLeft, const std::string& enumName, const std::string& name, int index, int level);
void CancelUpgradeNotice(const std::string& enumName, int index);

void PlayUpgradeFinishedSound();

}  // namespace mg
