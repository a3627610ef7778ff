#pragma once

// One quest: a chain of goals, each with its reward, indexed by the number of levels that the player has claimed.

#include <string>
#include <vector>

#include "core/content/AssetRef.h"
#include "core/content/QuestEnums.h"
#include "engine/text/Localization.h"

namespace mg {

struct QuestData {
    Term name;
    // "XXX" in its text stands for the goal.
    Term description;
    EQuestType questType = EQuestType::None;
    SpriteRef icon;
    // May be empty.
    SpriteRef iconMini;
    float iconScale = 1;
    std::vector<int> amountRequiredList;
    std::vector<int> gemRewardAmount;
    bool isDisabled = false;

    std::string GetName() const { return Translate(name); }
    std::string GetDescription() const { return Translate(description); }
};

}  // namespace mg
