/*
 * Adds the level-up, reward and upgrade notices; actionBar must be set by now, and the reward
 * screen comes before UpgradeCompleteScreen, which takes it.
 */
#include "app/scene/SceneParts.h"
#include "screens/upgrade/EarlySupportRewardScreen.h"
#include "screens/upgrade/MainCounterLevelUpScreen.h"
#include "screens/upgrade/UpgradeCompleteScreen.h"

namespace mg {

void AddNoticeScreens(SceneParts& scene) {
    scene.interface.Spawn<MainCounterLevelUpScreen>("MainCounterLevelUpScreen", *scene.actionBar);
    auto& reward = scene.interface.Spawn<EarlySupportRewardScreen>("EarlySupportRewardScreen");
    scene.interface.Spawn<UpgradeCompleteScreen>("UpgradeCompleteScreen", reward);
}

}  // namespace mg
