#pragma once

// What it takes to leave a level, or to build, and whether the player has it.

#include "core/money/BigNumberValue.h"

namespace mg {

struct UpgradeCost {
    BigNumberValue money;
    int fame = 0;
    int gems = 0;
    int mainCounterLevel = 0;

    // From the record of an object, a vehicle or an item. Upgrades cost no gems.
    template <class Data>
    static UpgradeCost At(const Data& data, int level) {
        return {.money = data.GetUpgradeMoneyCost(level),
                .fame = data.GetUpgradeFameCost(level),
                .mainCounterLevel = data.GetUpgradeMainCounterLevelRequirement(level)};
    }

    bool HasMoney() const;
    bool HasFame() const;
    bool HasGems() const;
    // Takes the coins and the fame. Gems go through the server: see SpendGems.
    void Pay() const;
};

}  // namespace mg
