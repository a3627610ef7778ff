/*
 * Answers what an item costs, needs and sells for at a given level, reading its per-level lists
 * through the shared rules of LevelRules. Money costs also pass through the game manager's
 * multipliers, while fame, gems, times and requirements come back as listed.
 */
#include "core/content/ItemData.h"

#include "core/content/LevelRules.h"

namespace mg {

std::string ItemData::GetName() const { return Translate(name); }

int ItemData::GetMaxLevel() const {
    return HighestLevel({upgradeRequirementList.size(), upgradeCostList.size(), upgradeFameCostList.size()});
}

BigNumberValue ItemData::GetUpgradeMoneyCost(int level) const { return MoneyCostAtLevel(upgradeCostList, level); }
int ItemData::GetUpgradeFameCost(int level) const { return AtLevel(upgradeFameCostList, level); }
int ItemData::GetUpgradeGemCost(int level) const { return AtLevel(upgradeGemCostList, level); }
int ItemData::GetUpgradeMainCounterLevelRequirement(int level) const { return AtLevel(upgradeRequirementList, level); }
int ItemData::GetUpgradeTime(int level) const { return AtLevel(upgradeTimeList, level); }

// Sums the raises instead of looking up one entry: level 4 adds entries 2, 3 and 4, and level 1
// adds none. Levels beyond the list add nothing more.
BigNumberValue ItemData::GetIncreasedSellPrice(int level, bool includeBasePrice) const {
    constexpr int kFirstRaisedLevel = 2;
    BigNumberValue price = includeBasePrice ? sellPrice : BigNumberValue{};
    for (int reached = kFirstRaisedLevel; reached <= level && reached < std::ssize(priceIncreasePerLevelList);
         ++reached) {
        price.AddValue(priceIncreasePerLevelList[reached]);
    }
    return price;
}

}  // namespace mg
