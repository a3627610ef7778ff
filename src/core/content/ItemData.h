#pragma once

// What one kind of goods costs, sells for and takes to research. Entry L of an upgrade list is what it takes to leave
// level L, so entry 0 is the unlock; a level beyond a list reads its last entry.

#include <string>
#include <vector>

#include "core/content/AssetRef.h"
#include "core/money/BigNumberValue.h"
#include "engine/text/Localization.h"

namespace mg {

struct ItemData {
    Term name;
    // The order price of one unit.
    BigNumberValue baseCost;
    BigNumberValue sellPrice;
    // Added to the order price for each level of offset.
    BigNumberValue priceIncreasePerLevel;
    SpriteRef icon;
    float iconScale = 1;
    int itemWeight = 0;
    // Entry k is added to the sale price from level k on; entries 0 and 1 are not used.
    std::vector<BigNumberValue> priceIncreasePerLevelList;
    std::vector<int> upgradeTimeList;
    std::vector<int> upgradeRequirementList;
    std::vector<BigNumberValue> upgradeCostList;
    std::vector<int> upgradeFameCostList;
    std::vector<int> upgradeGemCostList;

    std::string GetName() const;
    int GetMaxLevel() const;
    BigNumberValue GetUpgradeMoneyCost(int level) const;
    int GetUpgradeFameCost(int level) const;
    int GetUpgradeGemCost(int level) const;
    int GetUpgradeMainCounterLevelRequirement(int level) const;
    int GetUpgradeTime(int level) const;
    BigNumberValue GetIncreasedSellPrice(int level, bool includeBasePrice) const;
};

// How one unit of the goods is drawn on a shelf.
struct ItemMeshData {
    std::string name;
    ModelRef mesh;
};

}  // namespace mg
