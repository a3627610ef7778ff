/*
 * Answers what unlocks at which main-counter level by walking the plan's steps, where the index of
 * a step is its level. Building limits are running counts over those steps, and an object's first
 * level is read from them. Items and vehicles are looked up in the steps directly. The answers are
 * worked out anew on each call, so a caller in a loop walks the steps each time.
 */
#include "content/UnlockPlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace mg {
namespace {

using Step = ObjectRestockerItemData;

// Tally warns from the ninth copy of an object on.
constexpr int kMostCopies = 8;
constexpr const char* kRule = "____________________________";

// Finds the first step from level 1 on whose list holds `wanted`. Step 0 is not searched, so
// something listed only there counts as not listed.
template <class Enum>
std::optional<int> FirstListing(const std::vector<Step>& steps, std::vector<Enum> Step::*list, Enum wanted) {
    for (int level = 1; level < std::ssize(steps); ++level) {
        if (std::ranges::count(steps[level].*list, wanted) > 0) return level;
    }
    return std::nullopt;
}

template <class Enum>
void AddTally(const std::vector<Step>& steps, std::vector<Enum> Step::*list, std::string_view label, int most,
              std::vector<std::string>& lines) {
    std::vector<Enum> listed;
    for (const Step& step : steps) listed.insert(listed.end(), (step.*list).begin(), (step.*list).end());
    // None entries are placeholders and would otherwise be counted as a kind of their own.
    std::erase(listed, Enum::None);
    while (!listed.empty()) {
        // Must be a copy: std::erase moves the elements while it compares them. Each round removes
        // one kind entirely and counts it, so A, B, A gives A with 2, then B with 1, and the loop
        // ends.
        const Enum first = listed.front();
        const auto count = static_cast<int>(std::erase(listed, first));
        lines.push_back(fmt::format("{} - {} - : {}", label, EnumName(first), count));
        if (count > most) lines.emplace_back("-----------------Warning : Wrong value here------------------");
    }
}

}  // namespace

std::vector<EPlacedObjectIndex> UnlockPlan::PlannedKinds() const {
    std::vector<EPlacedObjectIndex> kinds = m_Shelves.m_DisplayedShelfIndexList;
    std::ranges::copy(m_Shelves.m_DisplayedBoosterIndexList, std::back_inserter(kinds));
    // The builder is not unlocked through the plan's limits, so callers that need it add it
    // themselves.
    std::erase(kinds, EPlacedObjectIndex::Builder);
    return kinds;
}

// One entry for each step, step 0 included. A kind listed 1, 0 and 2 times gives the limits 1, 1,
// 3.
std::vector<int> UnlockPlan::BuildingLimits(EPlacedObjectIndex kind) const {
    std::vector<int> limits;
    int listed = 0;
    for (const Step& step : Steps()) {
        listed += static_cast<int>(std::ranges::count(step.objectList, kind));
        limits.push_back(listed);
    }
    return limits;
}

// A kind listed in step 0 has a limit above 0 at level 1 already and so gets level 1, unlike an
// item or a vehicle.
std::optional<int> UnlockPlan::FirstLevel(EPlacedObjectIndex kind) const {
    const std::vector<int> limits = BuildingLimits(kind);
    for (int level = 1; level < std::ssize(limits); ++level) {
        if (limits[level] > 0) return level;
    }
    return std::nullopt;
}

std::optional<int> UnlockPlan::FirstLevel(EItemType item) const { return FirstListing(Steps(), &Step::itemList, item); }

std::optional<int> UnlockPlan::FirstLevel(ERestockerType vehicle) const {
    return FirstListing(Steps(), &Step::restockerList, vehicle);
}

bool UnlockPlan::UnlocksSomething(int level) const {
    // A level past the end of the plan unlocks nothing, and must not be used as an index.
    if (level >= std::ssize(Steps())) return false;
    const Step& step = Steps()[level];
    return !step.objectList.empty() || !step.itemList.empty() || !step.restockerList.empty();
}

// An item or a vehicle should be listed once, so a second listing already brings the warning.
std::vector<std::string> UnlockPlan::Tally() const {
    std::vector<std::string> lines;
    AddTally(Steps(), &Step::itemList, "Item", 1, lines);
    lines.emplace_back(kRule);
    AddTally(Steps(), &Step::objectList, "PlacedObject", kMostCopies, lines);
    lines.emplace_back(kRule);
    AddTally(Steps(), &Step::restockerList, "Restocker", 1, lines);
    return lines;
}

// The requirement rises by one every two levels: a first level of 3 gives 3, 3, 4, 4, 5 and so on,
// held at the top level. The list has an entry for each level from 0 to the top, as IsFull
// expects.
std::vector<int> UnlockPlan::Requirements(int firstLevel) {
    std::vector<int> requirements;
    for (int level = 0; level <= kTopLevel; ++level)
        requirements.push_back(std::min(firstLevel + level / 2, kTopLevel));
    return requirements;
}

}  // namespace mg
