/*
 * Turns a level into what the stat bars show. Object stats and vehicle capacity take one of three
 * forms: a full bar at the top level, the current value with its gain, or the current value alone.
 * Restock time has one form, and only the level it is read for changes.
 */
#include "screens/upgrade/LevelStats.h"

#include <algorithm>

#include "core/content/RestockerData.h"
#include "core/content/ShelfData.h"
#include "engine/scene/Node.h"
#include "screens/upgrade/UpgradeBarUI.h"

namespace mg {

void ShowObjectStat(UpgradeBarUI& bar, const ShelfData& data, int level, StatView view) {
    const bool isBooster = data.objectType == EPlacedObjectType::Booster;
    const bool hasStat = isBooster || data.objectType == EPlacedObjectType::Shelf;
    bar.GetNode().SetActive(hasStat);
    if (!hasStat) return;

    // Decorations have left by now, so whatever is not a booster is read as a shelf.
    const auto at = [&](int l) -> float {
        return isBooster ? data.GetBoostPowerLevel(l) : data.GetShelfCapacityMax(l);
    };
    const float max = isBooster ? data.GetBoostPowerLevelMax() : data.GetShelfCapacityMaxFinalLevel();
    const Term name = isBooster ? data.boosterName : "Capacity"_t;
    const std::string prefix = isBooster ? data.GetBoosterPrefix() : "";
    const std::string suffix = isBooster ? data.GetBoosterSuffix() : "";

    // Tested first, so that level + 1 is read only below the top level.
    if (level >= data.GetMaxLevel()) {
        bar.SetStatMax(name, at(level), prefix, suffix);
    } else if (view == StatView::WithNextLevel) {
        bar.SetStatIncrease(name, at(level), at(level + 1), max, prefix, suffix);
    } else {
        bar.SetStat(name, at(level), max, prefix, suffix);
    }
}

void ShowVehicleStats(UpgradeBarUI& capacityBar, UpgradeBarUI& timeBar, const RestockerData& data, int level,
                      StatView view) {
    constexpr int kFinalLevel = 99;
    // Level 0 means locked and is read as level 1. Such a vehicle also gets no capacity gain
    // below, as there is no present load to compare with.
    const int running = std::max(level, 1);
    const int capacity = data.GetCapactiy(running);
    const int finalCapacity = data.GetCapactiy(kFinalLevel);
    if (level >= data.GetMaxLevel()) {
        capacityBar.SetStatMax("Capacity"_t, finalCapacity);
    } else if (view == StatView::WithNextLevel && level > 0) {
        capacityBar.SetStatIncrease("Capacity"_t, capacity, data.GetCapactiy(level + 1), finalCapacity);
    } else {
        capacityBar.SetStat("Capacity"_t, capacity, finalCapacity);
    }
    // With the next level in view, level 3 shows the time of level 4 and a locked vehicle that of
    // level 1.
    const int timedLevel = view == StatView::WithNextLevel ? level + 1 : running;
    timeBar.SetStatTime("Restock Time"_t, data.GetRestockTime(timedLevel), data.GetRestockTime(kFinalLevel));
}

}  // namespace mg
