#pragma once

// One kind of placeable object: its footprint, what it does at each level and what the levels cost. Entry L of an
// upgrade list is what it takes to leave level L, so entry 0 is the build; a level beyond a list reads its last entry.

#include <string>
#include <vector>

#include "core/content/AssetRef.h"
#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "engine/base/Math.h"
#include "engine/text/Localization.h"

namespace mg {

struct BoosterData {
    EBoosterEffect boosterType = EBoosterEffect::None;
    float powerLevel = 0;
    // In cells around the booster; 0 reaches no shelf.
    int range = 0;

    bool operator==(const BoosterData&) const = default;
};

struct ShelfData {
    Term name;
    EPlacedObjectIndex objectIndex = EPlacedObjectIndex::None;
    EPlacedObjectType objectType = EPlacedObjectType::None;
    EPlacedObjectInterestAreaType interestAreaType = EPlacedObjectInterestAreaType::None;
    bool requireBuilder = true;
    bool hasCollision = true;
    // Width and depth in cells, at orientation 0.
    Vec2 objectSize{1};
    // How far a tall object hides the cells behind it from a finger; -1 for not at all.
    Vec2 heightExtra{-1};
    SpriteRef icon;
    float iconSizeOffset = 0;
    ModelRef m_ModelPrefab;
    // Shown while the object is being built.
    ModelRef m_BoxModelPrefab;
    Term description;
    Term boosterName;
    std::string boosterPrefix;
    std::string boosterSuffix;
    // By main-counter level.
    std::vector<int> buildingLimitList;
    std::vector<int> capacityList;
    std::vector<BoosterData> boosterDataList;
    std::vector<int> upgradeTimeList;
    std::vector<int> upgradeRequirementList;
    std::vector<BigNumberValue> upgradeCostList;
    std::vector<int> upgradeFameCostList;
    std::vector<int> upgradeGemCostList;

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetBoosterName() const;
    const std::string& GetBoosterPrefix() const { return boosterPrefix; }
    const std::string& GetBoosterSuffix() const { return boosterSuffix; }

    int GetBuildingLimit(int mainCounterLevel) const;
    const std::vector<int>& GetBuildingLimitList() const { return buildingLimitList; }
    int GetShelfCapacityMax(int level) const;
    int GetShelfCapacityMaxFinalLevel() const;
    BoosterData GetBoostData(int level) const;
    float GetBoostPowerLevel(int level) const;
    float GetBoostPowerLevelMax() const;

    int GetMaxLevel() const;
    BigNumberValue GetUpgradeMoneyCost(int level) const;
    int GetUpgradeFameCost(int level) const;
    int GetUpgradeGemCost(int level) const;
    int GetUpgradeMainCounterLevelRequirement(int level) const;
    int GetUpgradeTime(int level) const;
};

}  // namespace mg
