#pragma once

// One type of delivery vehicle: what it carries and how fast at each level, and what it takes to leave each level.
// Level 0 is locked; a level beyond a list reads its last entry.

#include <string>
#include <vector>

#include "core/content/AssetRef.h"
#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "engine/text/Localization.h"

namespace mg {

struct RestockerData {
    Term name;
    SpriteRef icon;
    float iconSizeOffset = 0;
    ERestockerType restockerType = ERestockerType::None;
    Term description;
    std::vector<int> restockerUpgradeTimeEachLevel;
    std::vector<int> restockTimeEachLevel;
    std::vector<int> capacityEachLevel;
    std::vector<int> upgradeRequirementList;
    std::vector<BigNumberValue> costEachLevel;
    std::vector<int> fameCostEachLevel;

    std::string GetName() const;
    std::string GetDescription() const;
    int GetRestockTime(int level) const;
    int GetCapactiy(int level) const;

    int GetMaxLevel() const;
    BigNumberValue GetUpgradeMoneyCost(int level) const;
    int GetUpgradeFameCost(int level) const;
    int GetUpgradeMainCounterLevelRequirement(int level) const;
    int GetUpgradeTime(int level) const;
};

}  // namespace mg
