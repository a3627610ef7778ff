/*
 * Applies the game manager's settings to what the level lists say: multipliers on money costs and
 * a forced limit on the top level. Without a manager the lists count alone.
 */
#include "core/content/LevelRules.h"

#include "core/content/GameContent.h"
#include "core/flow/CGameManager.h"

namespace mg {

BigNumberValue MoneyCostAtLevel(const std::vector<BigNumberValue>& costs, int level) {
    const BigNumberValue listed = AtLevel(costs, level);
    // There is no game manager while the game quits.
    const CGameManager* manager = CGameManager::Instance();
    if (!manager) return listed;

    BigNumberValue cost = listed;
    cost.MultiplyValue(manager->m_MoneyCostMultiplierTotal);
    if (level >= std::ssize(costs)) return cost;

    // The surcharge builds on the listed cost, not the multiplied one: 100 with multipliers 2 and
    // 0.1 costs 200 + 3 * 10 = 230 at level 3.
    BigNumberValue surcharge = listed;
    surcharge.MultiplyValue(manager->m_MoneyCostMultiplierEachLevel);
    for (int i = 0; i < level; ++i) cost.AddValue(surcharge);
    return cost;
}

int HighestLevel(std::initializer_list<std::size_t> listSizes) {
    if (CGameManager* manager = CGameManager::Instance(); manager && manager->m_ForceLevelHardLimit) {
        manager->m_LevelHardLimit = std::min(manager->m_LevelHardLimit, kTopLevel);
        return manager->m_LevelHardLimit;
    }
    // Sizes 0, 5 and 9 give 4.
    for (const std::size_t size : listSizes) {
        if (size > 0) return static_cast<int>(size) - 1;
    }
    return 0;
}

}  // namespace mg
