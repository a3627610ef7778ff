/*
 * Looks up what a placeable object does and costs at a level, through the shared level rules. The
 * lists are indexed by the object's own level, except the building limits, which go by the main
 * counter's.
 */
#include "core/content/ShelfData.h"

#include "core/content/LevelRules.h"

namespace mg {
namespace {

// Goes to AtLevel with the building limit only; the other lookups here pass no fallback.
constexpr int kLimitWithoutList = 1000;

}  // namespace

std::string ShelfData::GetName() const { return Translate(name); }
std::string ShelfData::GetDescription() const { return Translate(description); }
std::string ShelfData::GetBoosterName() const { return Translate(boosterName); }

int ShelfData::GetBuildingLimit(int mainCounterLevel) const {
    return AtLevel(buildingLimitList, mainCounterLevel, kLimitWithoutList);
}

int ShelfData::GetShelfCapacityMax(int level) const { return AtLevel(capacityList, level); }
// Reads the end of the list itself, whatever GetMaxLevel says; an empty list gives 0.
int ShelfData::GetShelfCapacityMaxFinalLevel() const { return capacityList.empty() ? 0 : capacityList.back(); }

BoosterData ShelfData::GetBoostData(int level) const { return AtLevel(boosterDataList, level); }
float ShelfData::GetBoostPowerLevel(int level) const { return GetBoostData(level).powerLevel; }
float ShelfData::GetBoostPowerLevelMax() const {
    return boosterDataList.empty() ? 0 : boosterDataList.back().powerLevel;
}

// Only these three lists decide the highest level. Capacities, boosters, times and gem costs can
// be longer or shorter without moving it.
int ShelfData::GetMaxLevel() const {
    return HighestLevel({upgradeRequirementList.size(), upgradeCostList.size(), upgradeFameCostList.size()});
}

BigNumberValue ShelfData::GetUpgradeMoneyCost(int level) const { return MoneyCostAtLevel(upgradeCostList, level); }
int ShelfData::GetUpgradeFameCost(int level) const { return AtLevel(upgradeFameCostList, level); }
int ShelfData::GetUpgradeGemCost(int level) const { return AtLevel(upgradeGemCostList, level); }
int ShelfData::GetUpgradeMainCounterLevelRequirement(int level) const { return AtLevel(upgradeRequirementList, level); }
int ShelfData::GetUpgradeTime(int level) const { return AtLevel(upgradeTimeList, level); }

}  // namespace mg
