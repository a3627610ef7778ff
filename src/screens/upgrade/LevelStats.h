#pragma once

// The stats that a level improves: a shelf's capacity, a booster's power, a vehicle's load and delivery time.

namespace mg {

struct RestockerData;
struct ShelfData;
class UpgradeBarUI;

enum class StatView { Current, WithNextLevel };

// Fills the bar for an object at `level`; at the top level the bar is full. A decoration hides it.
void ShowObjectStat(UpgradeBarUI& bar, const ShelfData& data, int level, StatView view);
// A locked vehicle shows what it will be at level 1.
void ShowVehicleStats(UpgradeBarUI& capacityBar, UpgradeBarUI& timeBar, const RestockerData& data, int level,
                      StatView view);

}  // namespace mg
