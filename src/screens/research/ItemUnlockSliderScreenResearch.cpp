/*
 * Runs one research from start to end, by the clock, by time spent away or by gems. Starting
 * writes to InventoryBase first, and EvaluateUnlockingState then brings this screen's fields in
 * line with player state. Played seconds, offline time and paid finishes all go through
 * AddUpgradeTimer, which hands over to CompleteResearch once the time left is used up.
 */
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/notifications/PushNotificationManager.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/GemFinish.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/UpgradeRules.h"

namespace mg {
namespace {

// An item has one notice, where objects and vehicles have one for each index.
constexpr int kNoticeIndex = 0;

}  // namespace

void ItemUnlockSliderScreen::StartUpgrade() {
    InventoryBase::StartItemUpgrade(m_SelectedItemIndex);
    // Must come before the next two calls, which read m_UpgradeTime, m_IsUpgrading and m_ItemData
    // for the research just started.
    EvaluateUnlockingState();
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);
    EvaluatePushNotification();
}

// Adds at most one second for each call and keeps the remainder: 0.9 plus a delta of 0.3 gives one
// second and leaves 0.2.
void ItemUnlockSliderScreen::StepResearch() {
    m_Timer += MagicItemManager::GetBoostedDelta(EMagicItem::MIResearch);
    if (m_Timer < 1) return;
    m_Timer -= 1;
    AddUpgradeTimer(1, false);
}

void ItemUnlockSliderScreen::AddUpgradeTimer(int time, bool isOfflineAdd) {
    if (!m_IsUpgrading) return;
    // Compares with the time left, so a step that reaches or passes the end completes the
    // research. With 50 of 60 seconds passed, 9 moves it to 59, while 10 or more ends it.
    if (time >= m_UpgradeTime - m_UpgradeTimePassed) return CompleteResearch(isOfflineAdd);
    m_UpgradeTimePassed += time;
    InventoryBase::AddItemUpgradeTimer(time);
    UpdateUpgradeTimer(m_UpgradeTimePassed, m_UpgradeTime);
    UpdateGemCostText();
}

void ItemUnlockSliderScreen::CompleteResearch(bool isOfflineAdd) {
    // Read before the level-up and the re-evaluation, so the event and the cancelled notice below
    // name the item that finished, whatever player state holds by then.
    const EItemType itemType = CPlayerData::m_UpgradeItemType;
    // Points are worked out from the level being left and its research time, so this has to run
    // before EvaluateUnlockingState takes up the new state.
    EvaluateAddGlobalPoint();
    InventoryBase::LevelUpItem();
    EvaluateUnlockingState();
    if (isOfflineAdd) m_IsItemUpgradedDuringOffline = true;

    PlayUpgradeFinishedSound();
    CEventManager::QueueEvent(
        CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::FinishUnlockBasicCardPack));
    CEventManager::QueueEvent(CEventPlayer_OnItemLevelUp(itemType, InventoryBase::GetItemLevel(itemType)));
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);
    PushNotificationManager::CancelUpgradeTimePush(EnumName(itemType), kNoticeIndex);
}

void ItemUnlockSliderScreen::EvaluateAddGlobalPoint() const {
    CPlayerData::AddGlobalPointCache(UpgradePoints(m_ItemData->GetUpgradeMoneyCost(m_ItemLevel), m_UpgradeTime,
                                                   m_ItemData->GetUpgradeFameCost(m_ItemLevel)));
}

void ItemUnlockSliderScreen::EvaluatePushNotification() const {
    if (!m_IsUpgrading) return;
    PushNotificationManager::PushNotiUpgradeTime(m_UpgradeTime - m_UpgradeTimePassed,
                                                 EnumName(CPlayerData::m_UpgradeItemType), m_ItemData->GetName(),
                                                 kNoticeIndex, m_ItemLevel);
}

int ItemUnlockSliderScreen::GetInstantCompleteGemCost() const {
    return InventoryBase::GetGemCostBasedOnTime(m_UpgradeTime - m_UpgradeTimePassed);
}

void ItemUnlockSliderScreen::OnPressUseGemInstantFinish() {
    if (!TouchManager::AllowsButtonPress() || !m_IsUpgrading) return;
    if (!UpgradeCost{.gems = m_GemCost}.HasGems()) return RaiseShortage(EDenyActionIndex::NotEnoughGem);
    // The arguments are the item, then the level being left. ApplyPaidFinish and IsPaidFinishDue
    // read them by position, so the three must change together.
    const PaidEffect finish{std::string(kPaidFinish), {Ordinal(CPlayerData::m_UpgradeItemType), m_ItemLevel}};
    SpendGems(*this, m_GemCost, finish, [] {});
}

void ItemUnlockSliderScreen::ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args,
                                             bool mirrorsGems) {
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(outcome.gems, true));
    for (ItemUnlockSliderScreen* screen : Scene::FindAll<ItemUnlockSliderScreen>()) {
        if (Ordinal(CPlayerData::m_UpgradeItemType) == args.at(0) && screen->m_ItemLevel == args.at(1)) {
            // The whole research time is never less than the time left, so this always takes the
            // completing branch, if the screen has a research running.
            screen->AddUpgradeTimer(screen->m_UpgradeTime, false);
        }
    }
}

// The research of that item at that level runs still.
bool ItemUnlockSliderScreen::IsPaidFinishDue(const std::vector<int>& args) {
    const EItemType item = CPlayerData::m_UpgradeItemType;
    // Reads player state alone, so it needs no screen. Once the item has gained its level, the
    // stored level no longer matches and the finish is not due again.
    return CPlayerData::m_IsUpgradingItem && Ordinal(item) == args.at(0) &&
           InventoryBase::GetItemLevel(item) == args.at(1);
}

void ItemUnlockSliderScreen::EvaluateOfflineTimePassed(int timePassed) {
    EvaluateUnlockingState();
    if (!m_IsUpgrading) return;
    const int boosted = MagicItemManager::GetExtraOfflineBoostTimePassed(EMagicItem::MIResearch, timePassed);
    // The boost is extra time on top of the real time: 600 seconds away with 300 extra count as
    // 900. Adding in double keeps the sum from overflowing int.
    AddUpgradeTimer(ToInt(static_cast<double>(timePassed) + boosted), true);
    EvaluatePushNotification();
}

}  // namespace mg
