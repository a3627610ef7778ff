// The limits on each kind of placeable object.

#include <algorithm>

#include "content/ContentCheck.h"
#include "core/content/InventoryBase.h"

namespace mg {
namespace {

using Kind = EPlacedObjectIndex;
using Type = EPlacedObjectType;
using Area = EPlacedObjectInterestAreaType;

constexpr int kSaleSlots = 30;
constexpr int kPacksOpenedAtOnce = 10;

// Compares the sides as given, without turning: 4x5 does not fit into 5x4.
bool FitsIn(const ShelfData& data, Vec2 size) { return data.objectSize.x <= size.x && data.objectSize.y <= size.y; }

// Looks at the two ends only. CheckLevels asks that buildingLimitList never falls, so the levels
// between cannot differ when both rules hold.
bool HasLimitOne(const ShelfData& data) {
    return data.GetBuildingLimit(0) == 1 && data.GetBuildingLimit(kTopLevel) == 1;
}

void CheckShape(const ShelfData& data, const Findings::Subject& object) {
    const Vec2 size = data.objectSize;
    object.Require(size.x >= 1 && size.y >= 1 && size == glm::floor(size), "objectSize must be whole cells");
    // Turning either shape leaves its footprint or its front line in the wrong cells.
    object.Require(size.x > 1 || size.y < 2, "objectSize must not be 1 wide and 2 or more deep");
    object.Require(data.interestAreaType != Area::FrontOnly || size.y <= 2, "a FrontOnly kind must be at most 2 deep");

    // Comparing two truth values checks both directions: a shelf without an area fails, and so
    // does a Deco with one.
    const bool sells = data.objectType == Type::Shelf || data.objectIndex == Kind::SellCardDisplay;
    object.Require(sells == (data.interestAreaType != Area::None),
                   "shelves and the display case, and nothing else, must have an interestAreaType");
}

void CheckLevels(const ShelfData& data, const Findings::Subject& object) {
    object.Require(AreFullOrEmpty(data.buildingLimitList, data.capacityList, data.boosterDataList, data.upgradeTimeList,
                                  data.upgradeRequirementList, data.upgradeCostList, data.upgradeFameCostList,
                                  data.upgradeGemCostList),
                   "per-level lists must have the entries 0 to 20");
    object.Require(std::ranges::is_sorted(data.buildingLimitList),
                   "buildingLimitList must not fall: a load deletes the excess");
    if (data.objectType == Type::Shelf) {
        // Only level 1 is compared with 0, because a list that does not fall keeps the higher
        // levels above 0 as well.
        object.Require(data.GetShelfCapacityMax(1) > 0 && std::ranges::is_sorted(data.capacityList),
                       "capacityList must be above 0 from level 1, and never fall");
    }
    if (data.objectType == Type::Booster) {
        object.Require(data.GetBoostPowerLevel(0) == 0 && data.GetBoostPowerLevel(1) > 0,
                       "boosterPowerList must be 0 until the booster is built, and above 0 then");
    }
}

// Checks that the kinds on one tab belong there. A kind on a tab needs an entry in the shelf data,
// because the pointer from Find is used at once.
void CheckTab(const ShelfDataAsset& shelves, const std::vector<Kind>& tab, Type type, Findings& findings) {
    for (const Kind kind : tab) {
        const ShelfData& data = *shelves.Find(kind);
        const auto object = findings.About("objects.json", EnumName(kind));
        // Builder is a Deco by type and is still allowed among the shelves.
        object.Require(data.objectType == type || (kind == Kind::Builder && type == Type::Shelf),
                       "is displayed on the wrong tab");
        object.Require(type == Type::Deco || !data.buildingLimitList.empty(),
                       "needs a buildingLimitList: without one the main counter waits for 1000 of them");

        // Finds the first level that allows one: limits 0, 0, 0, 1 give 3, so
        // upgradeRequirementList has to begin with 3. The search starts at 1 and the comparison
        // raises a requirement of 0 to 1, so a kind allowed from the start matches a requirement
        // of 0 or 1. With a limit that stays 0 the search ends one past kTopLevel.
        int firstLevel = 1;
        while (firstLevel <= kTopLevel && data.GetBuildingLimit(firstLevel) == 0) ++firstLevel;
        object.Require(firstLevel == std::max(1, data.GetUpgradeMainCounterLevelRequirement(0)),
                       "upgradeRequirementList must begin with the level at which the building limit leaves 0");
    }
}

void CheckSpecialKinds(const ShelfDataAsset& shelves, Findings& findings) {
    const auto require = [&](Kind kind, std::string_view rule, const auto& holds) {
        findings.About("objects.json", EnumName(kind)).Require(holds(*shelves.Find(kind)), rule);
    };
    require(Kind::MainCounter, "must be a Shelf of at most 5x4 with limit 1", [](const ShelfData& data) {
        return data.objectType == Type::Shelf && FitsIn(data, {5, 4}) && HasLimitOne(data);
    });
    // The limit is read at level 0, so two builders must be allowed from the beginning.
    require(Kind::Builder, "must be a Deco of at most 2x2 with limit 2 or more", [](const ShelfData& data) {
        return data.objectType == Type::Deco && FitsIn(data, {2, 2}) && data.GetBuildingLimit(0) >= 2;
    });
    require(Kind::EarlyPlayerTrophy, "must have limit 1, or a load deletes a granted one", HasLimitOne);
    // The effect is read from level 1 but the power from its maximum, so that no upgrade can
    // exceed the slots.
    require(Kind::SellCardDisplay, "must give SellCardLimit power, for at most 30 slots", [](const ShelfData& data) {
        return data.GetBoostData(1).boosterType == EBoosterEffect::SellCardLimit &&
               data.GetBoostPowerLevelMax() <= kSaleSlots;
    });
    // Here the maximum has to reach a floor instead of staying under a ceiling, and the storage
    // that exists without the booster counts towards the 10.
    require(Kind::PackStorage, "must raise the pack storage to 10 or more", [](const ShelfData& data) {
        return data.GetBoostData(1).boosterType == EBoosterEffect::PackStorageLimit &&
               data.GetBoostPowerLevelMax() + InventoryBase::kPackStorageWithoutBooster >= kPacksOpenedAtOnce;
    });
}

}  // namespace

// Every kind in the list is tested for shape and levels, whether or not it is on a tab; the rules
// for tabs and special kinds then look up the kinds they name.
void CheckObjects(const GameContent& content, Findings& findings) {
    const ShelfDataAsset& shelves = content.shelves;
    for (const ShelfData& data : shelves.m_ShelfDataList) {
        const auto object = findings.About("objects.json", EnumName(data.objectIndex));
        CheckShape(data, object);
        CheckLevels(data, object);
    }
    CheckTab(shelves, shelves.m_DisplayedShelfIndexList, Type::Shelf, findings);
    CheckTab(shelves, shelves.m_DisplayedBoosterIndexList, Type::Booster, findings);
    CheckTab(shelves, shelves.m_DisplayedDecoIndexList, Type::Deco, findings);
    CheckSpecialKinds(shelves, findings);
}

}  // namespace mg
