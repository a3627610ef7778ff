// The limits that keep the game playable from the tutorial to the top level.

#include <algorithm>

#include "content/ContentCheck.h"
#include "content/UnlockPlan.h"
#include "core/content/Achievements.h"
#include "core/content/LevelRules.h"

namespace mg {
namespace {

using Kind = EPlacedObjectIndex;

// From level 16 on, the floor allowance in CheckLevel stays at 16 * 100 = 1,600 cells, however
// high the level goes.
constexpr int kRoomCount = 16;
constexpr float kCellsPerRoom = 100;
// PlannedKinds leaves the builder out, so CheckLevel adds the floor of these two by hand.
constexpr int kStartingBuilders = 2;

// The message in CheckTutorial spells this number out, so change both together.
constexpr int kTutorialCoins = 5000;
// The pack bar of the tutorial's first sales. The small shelf by the door meets most customers, so it must hold them
// all: the counter at the back sells too seldom to make up for it before the crowd stands at an empty shelf.
constexpr int kTutorialPacksSold = 300;
// In the unit of GetUpgradeTime. The message calls it "at most a minute", so the two must change
// together.
constexpr int kLongestTutorialWait = 60;

// Holds the tables against the unlock plan, from which the derive command fills them. Objects are
// compared by their whole list of building limits, items and vehicles only by the requirement of
// their first level.
void CheckPlanAgrees(const GameContent& content, Findings& findings) {
    const UnlockPlan plan(content.shelves);
    const auto requireAgreement = [&](std::string_view file, auto name, bool agrees) {
        findings.About(file, EnumName(name)).Require(agrees, "disagrees with the unlockPlan; see the derive command");
    };
    for (const Kind kind : plan.PlannedKinds()) {
        requireAgreement("objects.json", kind,
                         content.shelves.Find(kind)->buildingLimitList == plan.BuildingLimits(kind));
    }
    // FirstLevel gives an empty optional for an item that the plan does not list. That never
    // equals a number, so a shown item missing from the plan is reported too.
    for (const EItemType type : content.stock.m_ShownItemType) {
        const ItemData& item = content.stock.m_ItemDataList[Ordinal(type)];
        requireAgreement("items.json", type, plan.FirstLevel(type) == item.GetUpgradeMainCounterLevelRequirement(0));
    }
    for (const RestockerData& vehicle : content.shelves.m_RestockerDataList) {
        requireAgreement("vehicles.json", vehicle.restockerType,
                         plan.FirstLevel(vehicle.restockerType) == vehicle.GetUpgradeMainCounterLevelRequirement(0));
    }
}

// Its cells, and a path along two of its sides; the neighbours bring the other two.
float FloorNeeded(const ShelfData& data) { return (data.objectSize.x + 1) * (data.objectSize.y + 1); }

// Tests one main-counter level by itself: it can be left, it brings something new, and what it
// allows fits the floor.
void CheckLevel(const ShelfDataAsset& shelves, int level, Findings& findings) {
    const auto step = findings.About("objects.json", fmt::format("main-counter level {}", level));
    const ShelfData& counter = *shelves.Find(Kind::MainCounter);
    // Entry `level` is what leaving this level asks for. The counter is still at `level` then, so
    // a higher number could never be met.
    step.Require(counter.GetUpgradeMainCounterLevelRequirement(level) <= level, "requires a higher level to be left");

    const UnlockPlan plan(shelves);
    step.Require(plan.UnlocksSomething(level), "unlocks nothing");

    // An object of 2 by 1 cells counts as (2 + 1) * (1 + 1) = 6 cells.
    float floor = FloorNeeded(counter) + kStartingBuilders * FloorNeeded(*shelves.Find(Kind::Builder));
    for (const Kind kind : plan.PlannedKinds()) {
        const ShelfData& data = *shelves.Find(kind);
        // The limit is a running total, so this counts the copies allowed so far and not just
        // those new at this level.
        floor += static_cast<float>(data.GetBuildingLimit(level)) * FloorNeeded(data);
    }
    // Each level brings one more room until the rooms run out: level 3 may fill 300 cells.
    step.Require(floor <= kCellsPerRoom * static_cast<float>(std::min(level, kRoomCount)),
                 "its required objects do not fit its rooms with paths left");
}

// The tutorial researches the basic pack, builds a small shelf, unlocks the bike and sends it out full.
void CheckTutorial(const GameContent& content, Findings& findings) {
    const ItemData& pack = content.stock.m_ItemDataList[Ordinal(EItemType::BasicCardPack)];
    const ShelfData& shelf = *content.shelves.Find(Kind::SmallShelf);
    const RestockerData& bike = *content.shelves.Find(ERestockerType::Bike);
    const auto tutorial = findings.About("items.json, objects.json, vehicles.json", "the tutorial");

    // The price of one full bike load. It must be multiplied before the unlock costs are added, or
    // those would be multiplied as well. With a pack at 10 coins and room for 100, the load alone
    // takes 1,000 of the 5,000.
    BigNumberValue bill = pack.baseCost;
    bill.MultiplyValue(static_cast<float>(bike.GetCapactiy(1)));
    for (const auto* costs : {&pack.upgradeCostList, &shelf.upgradeCostList, &bike.costEachLevel})
        bill.AddValue(AtLevel(*costs, 0));
    tutorial.Require(bill.ToInt() <= kTutorialCoins && pack.GetUpgradeGemCost(0) + shelf.GetUpgradeGemCost(0) == 0,
                     "must cost at most 5,000 coins, and no gems");

    // Entry 0 of each list is the unlock itself. The parameter is generic because an item, an
    // object and a vehicle are three different types.
    const auto isWithinReach = [](const auto& record) {
        return record.GetUpgradeFameCost(0) == 0 && record.GetUpgradeMainCounterLevelRequirement(0) <= 1 &&
               record.GetUpgradeTime(0) <= kLongestTutorialWait;
    };
    tutorial.Require(isWithinReach(pack) && isWithinReach(shelf) && isWithinReach(bike),
                     "each unlock must be open at level 1, cost no fame and take at most a minute");
    // Measured at level 1, so room gained by later upgrades does not count.
    tutorial.Require(shelf.GetShelfCapacityMax(1) >= kTutorialPacksSold, "the small shelf must hold 300 packs");
}

void CheckQuests(const std::vector<QuestData>& quests, Findings& findings) {
    for (const QuestData& quest : quests) {
        // adjacent_find looks for a neighbour that is not larger than the one before. Goals of 10,
        // 50, 50 fail on the second pair. With the first goal above 0, a rising list has no goal
        // of 0 or less.
        const std::vector<int>& goals = quest.amountRequiredList;
        findings.About("quests.json", EnumName(quest.questType))
            .Require(goals.front() > 0 && std::ranges::adjacent_find(goals, std::greater_equal()) == goals.end(),
                     "goals must be above 0, and rise");
        const std::size_t achievements = AchievementChain(quest.questType).size();
        findings.About("quests.json", EnumName(quest.questType))
            .Require(goals.size() == achievements,
                     fmt::format("needs one goal for each of its {} achievements", achievements));
    }
}

}  // namespace

// Level 0 is not tested, and the top level is. A broken limit only adds a line, so the later
// checks still run and one pass shows them together.
void CheckProgression(const GameContent& content, Findings& findings) {
    CheckPlanAgrees(content, findings);
    for (int level = 1; level <= kTopLevel; ++level) CheckLevel(content.shelves, level, findings);
    CheckTutorial(content, findings);
    CheckQuests(content.stock.m_QuestDataList, findings);
}

}  // namespace mg
