/*
 * Fills one card from the item's data and the player's level, and works out whether its next level
 * can be bought. SetObjectInfo takes a snapshot of level and cost, then ShowLevel and
 * EvaluateEnoughResources draw from it. The deny reason found there decides what the footer shows
 * and is kept for callers to query. A press tests again before it passes the card to the research
 * list.
 */
#include "screens/research/ItemUnlockUI.h"

#include "core/content/InventoryBase.h"
#include "core/flow/CGameManager.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/upgrade/CostRow.h"
#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/UpgradeTexts.h"

namespace mg {
namespace {

using enum EDenyActionIndex;

constexpr int kHighestHardLimit = 20;

}  // namespace

void ItemUnlockUI::SetObjectInfo(EItemType itemType) {
    const ItemData& item = InventoryBase::GetItemData(itemType);
    m_ItemType = itemType;
    m_CurrentLevel = InventoryBase::GetItemLevel(itemType);
    m_MaxLevel = item.GetMaxLevel();
    // Costs and time are looked up by the level being left, so level 0 gives the price of the
    // unlock.
    m_Cost = UpgradeCost::At(item, m_CurrentLevel);
    // Set after At, whose result replaces the whole of m_Cost.
    m_Cost.gems = item.GetUpgradeGemCost(m_CurrentLevel);

    GetNode().SetName("Row_" + EnumName(itemType));
    m_Image->m_Sprite = item.icon;
    m_NameText->SetText(item.name);
    m_CostRow->Show(m_Cost);
    m_BuildTimeText->SetText([seconds = item.GetUpgradeTime(m_CurrentLevel)] {
        return seconds != 0 ? DurationText(seconds) : Translate("None"_t);
    });
    ShowLevel();
    EvaluateEnoughResources();
}

void ItemUnlockUI::ShowLevel() {
    // Level 0 means still locked: the lock shows and the level pill is hidden. An item at 3 of 5
    // shows its level and time, and at 5 of 5 it shows the maximum and no time.
    const bool isUnlocked = m_CurrentLevel > 0;
    m_HaventUnlockImage->SetActive(!isUnlocked);
    m_LevelGrp->SetActive(isUnlocked);
    m_TimeDescriptionText->SetText(isUnlocked ? "Upgrade Time"_t : "Unlock Time"_t);
    m_TimeGrp->SetActive(m_CurrentLevel < m_MaxLevel);
    if (m_CurrentLevel >= m_MaxLevel) {
        m_LevelText->SetText("Level MAX"_t);
    } else {
        m_LevelText->SetText("Level XXX"_t, m_CurrentLevel);
    }
}

void ItemUnlockUI::EvaluateEnoughResources() {
    m_CannotUpgradeReasonIndex = DenyTests(m_Cost, DenyTests::Logging::Quiet)
                                     .Money()
                                     .Fame()
                                     .FailIf(CPlayerData::m_HasFinishedTutorial && !m_Cost.HasGems(), NotEnoughGem)
                                     .FailIf(CPlayerData::m_IsUpgradingItem, AnotherItemUpgrading)
                                     .MainCounterLevel()
                                     .FailIf(m_CurrentLevel >= m_MaxLevel, MaxLevel)
                                     .Reason();
    ShowDenyReason();
}

void ItemUnlockUI::ShowDenyReason() {
    const bool needsCounter = m_CannotUpgradeReasonIndex == NotEnoughMainCounterLevel;
    const bool isMaxLevel = m_CannotUpgradeReasonIndex == MaxLevel;
    m_CannotBuildBtn->SetActive(IsBlocking(m_CannotUpgradeReasonIndex));
    // There is a single reason, so exactly one of the cost, the counter text and the maximum label
    // is on.
    m_CostGrp->SetActive(!needsCounter && !isMaxLevel);
    m_MaxLevelText->SetActive(isMaxLevel);
    m_UpgradeMainCounterLevelText->GetNode().SetActive(needsCounter);
    if (needsCounter) {
        m_UpgradeMainCounterLevelText->SetText("Upgrade Main Counter to level XXX"_t, m_Cost.mainCounterLevel);
    }
}

int ItemUnlockUI::GetMaxLevel() const {
    const CGameManager& game = *CGameManager::Instance();
    // The forced limit is capped: 12 stays 12, while 30 becomes 20. ShowLevel and the deny tests
    // compare with m_MaxLevel itself and not with this result.
    return game.m_ForceLevelHardLimit ? std::min(game.m_LevelHardLimit, kHighestHardLimit) : m_MaxLevel;
}

void ItemUnlockUI::OnPressButton() {
    if (!TouchManager::AllowsButtonPress()) return;
    // During the tutorial only the basic card pack answers a press.
    if (!CPlayerData::m_HasFinishedTutorial && m_ItemType != EItemType::BasicCardPack) return;
    // Money, fame or the running research may have changed since the card was drawn, so the reason
    // is renewed before the list gets the card.
    EvaluateEnoughResources();
    m_ItemUnlockScreen->OnObjectSelected(m_ItemType, *this);
}

void ItemUnlockUI::OnPressInfoButton() { Log::Message("Show building info"); }

}  // namespace mg
