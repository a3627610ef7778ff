/*
 * Registers with CallJournal, under the name of its kind, the function that applies each paid
 * effect, and for three kinds also a check of whether the effect is due. The functions are static
 * members, so the registration needs no screen to exist and can run before the scene's areas are
 * built.
 */
#include "app/PaidEffects.h"

#include "online/backend/CallJournal.h"
#include "screens/boosts/WatchAdScreen.h"
#include "screens/menu/RateScreen.h"
#include "screens/offers/DailyRewardScreen.h"
#include "screens/offers/IAPShopUI.h"
#include "screens/quests/QuestUI.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/season/MonthlyLeaderboardRewardScreen.h"
#include "screens/stock/RestockScreen.h"
#include "screens/upgrade/EarlySupportRewardScreen.h"
#include "screens/upgrade/UpgradeJob.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

void AddPaidEffects() {
    // Makes an owned string of the kind for the journal. A caller that gives no check hands on a
    // default-made DueCheck.
    const auto add = [](std::string_view kind, const EffectApplier& applier, const DueCheck& isDue = {}) {
        CallJournal::SetEffect(std::string(kind), applier, isDue);
    };
    add(PlaceObjectManager::kPaidObject, PlaceObjectManager::ApplyPaidObject);
    // The finish of an upgrade, a research item or a restock comes with a due check; the objects,
    // tiles and rewards have none.
    add(UpgradeJob::kPaidFinish, UpgradeJob::ApplyPaidFinish, UpgradeJob::IsPaidFinishDue);
    add(ItemUnlockSliderScreen::kPaidFinish, ItemUnlockSliderScreen::ApplyPaidFinish,
        ItemUnlockSliderScreen::IsPaidFinishDue);
    add(RestockScreen::kPaidFinish, RestockScreen::ApplyPaidFinish, RestockScreen::IsPaidFinishDue);
    add(IAPShopUI::kPaidTile, IAPShopUI::ApplyPaidTile);
    add(QuestUI::kPaidReward, QuestUI::ApplyPaidReward);
    add(DailyRewardScreen::kPaidReward, DailyRewardScreen::ApplyPaidReward);
    add(RateScreen::kPaidReward, RateScreen::ApplyPaidReward);
    add(MonthlyLeaderboardRewardScreen::kPaidReward, MonthlyLeaderboardRewardScreen::ApplyPaidReward);
    add(EarlySupportRewardScreen::kPaidReward, EarlySupportRewardScreen::ApplyPaidReward);
    add(WatchAdScreen::kPaidReward, WatchAdScreen::ApplyPaidReward);
}

}  // namespace mg
