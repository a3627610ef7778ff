#pragma once

// What follows from the plan of what each main-counter level unlocks.

#include <optional>
#include <string>
#include <vector>

#include "core/content/GameContent.h"

namespace mg {

class UnlockPlan {
public:
    explicit UnlockPlan(const ShelfDataAsset& shelves) : m_Shelves(shelves) {}

    // The displayed shelves, then the displayed boosters, without the builder.
    std::vector<EPlacedObjectIndex> PlannedKinds() const;
    // For each step, how often the kind has been listed so far.
    std::vector<int> BuildingLimits(EPlacedObjectIndex kind) const;
    // The first step from 1 on at which it is available.
    std::optional<int> FirstLevel(EPlacedObjectIndex kind) const;
    std::optional<int> FirstLevel(EItemType item) const;
    std::optional<int> FirstLevel(ERestockerType vehicle) const;
    bool UnlocksSomething(int level) const;
    // How often everything is listed, with a warning under each count that is wrong.
    std::vector<std::string> Tally() const;

    // Two upgrades for each main-counter level from the first on.
    static std::vector<int> Requirements(int firstLevel);

private:
    const std::vector<ObjectRestockerItemData>& Steps() const { return m_Shelves.m_ObjectRestockerItemUnlockSequence; }

    const ShelfDataAsset& m_Shelves;
};

}  // namespace mg
