/*
 * Answers questions about one vehicle type by looking a level up in its lists through the shared
 * level rules. The record holds terms, not text, so the two text getters translate anew at each
 * call.
 */
#include "core/content/RestockerData.h"

#include "core/content/LevelRules.h"

namespace mg {
namespace {

// Goes to AtLevel with the two time lookups only; capacity, fame cost and counter requirement pass
// no fallback.
constexpr int kTimeWithoutList = 100'000;

}  // namespace

std::string RestockerData::GetName() const { return Translate(name); }
std::string RestockerData::GetDescription() const { return Translate(description); }
int RestockerData::GetRestockTime(int level) const { return AtLevel(restockTimeEachLevel, level, kTimeWithoutList); }
int RestockerData::GetCapactiy(int level) const { return AtLevel(capacityEachLevel, level); }

// The two time lists do not count here, so lengthening them alone adds no level.
int RestockerData::GetMaxLevel() const {
    return HighestLevel(
        {costEachLevel.size(), capacityEachLevel.size(), upgradeRequirementList.size(), fameCostEachLevel.size()});
}

BigNumberValue RestockerData::GetUpgradeMoneyCost(int level) const { return MoneyCostAtLevel(costEachLevel, level); }
int RestockerData::GetUpgradeFameCost(int level) const { return AtLevel(fameCostEachLevel, level); }

int RestockerData::GetUpgradeMainCounterLevelRequirement(int level) const {
    return AtLevel(upgradeRequirementList, level);
}

int RestockerData::GetUpgradeTime(int level) const {
    return AtLevel(restockerUpgradeTimeEachLevel, level, kTimeWithoutList);
}

}  // namespace mg
