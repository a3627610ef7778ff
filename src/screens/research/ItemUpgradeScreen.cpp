/*
 * Shows what an item's next level costs and brings, and starts its research. OpenUpgradeScreen
 * sets the item, fills the page and then opens it. ShowItem reads the current level each time, so
 * calling it again after a level-up is enough to refresh everything. The common parts, such as the
 * offer and the confirm flow, belong to UpgradeConfirmScreen, and the research itself is run by
 * the list screen.
 */
#include "screens/research/ItemUpgradeScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "screens/research/ItemUnlockSliderScreen.h"
#include "screens/upgrade/UpgradeBarUI.h"

namespace mg {
namespace {

// The values index m_UpgradeFillBarList, and kBarCount tells BuildSubject how many bars to make,
// so it must stay last.
enum StatBar { kSellPriceBar, kBuyPriceBar, kWeightBar, kBarCount };
// Beyond every list, so it reads the final level.
constexpr int kFinalLevel = 99;
constexpr float kJingleVolume = 0.5f;

}  // namespace

void ItemUpgradeScreen::Build() { BuildOffer(BuildSubject(kBarCount).body); }

void ItemUpgradeScreen::OnEnable() {
    UpgradeConfirmScreen::OnEnable();
    CEventManager::AddListener(this, &ItemUpgradeScreen::OnItemLevelUp);
}

void ItemUpgradeScreen::OpenUpgradeScreen(EItemType itemType) {
    m_ItemType = itemType;
    // Filled before opening, so the page never appears with the previous item on it.
    ShowItem();
    OpenScreen();
}

void ItemUpgradeScreen::OnOpenScreen() {
    UpgradeConfirmScreen::OnOpenScreen();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OpenItemUpgradeScreen));
}

// The research that ended may have been this item's, whose next level has another price.
void ItemUpgradeScreen::OnItemLevelUp(const CEventPlayer_OnItemLevelUp&) {
    // A closed page needs no refresh, because opening it fills it again.
    if (m_IsScreenOpen) ShowItem();
}

void ItemUpgradeScreen::ShowItem() {
    const ItemData& item = InventoryBase::GetItemData(m_ItemType);
    const int level = InventoryBase::GetItemLevel(m_ItemType);
    ShowSubject(item.name, item.icon, item.iconScale,
                level == 0 ? "Unlock it to order it and put it on your shelves."_t
                           : "Every level raises the price that customers pay."_t);
    // Hands the level to the base class. ShowSellPrice and EvaluateEnoughResources rely on the
    // base's level and cost, so they have to follow.
    ShowOffer(item, level);
    ShowSellPrice(item);
    // Buy price and weight do not depend on the level, so they are shown as already at their
    // maximum.
    m_UpgradeFillBarList[kBuyPriceBar]->SetStatMaxBigNumberValue("Buy Price"_t, item.baseCost, "$");
    m_UpgradeFillBarList[kWeightBar]->SetStatMax("Item Weight"_t, item.itemWeight);
    EvaluateEnoughResources();
}

void ItemUpgradeScreen::ShowSellPrice(const ItemData& item) {
    UpgradeBarUI& bar = *m_UpgradeFillBarList[kSellPriceBar];
    const Term stat = "Sell Price"_t;
    const auto price = [&](int level) { return item.GetIncreasedSellPrice(level, true); };
    // Three cases. At the maximum, only the final price is shown. At level 0 there is no current
    // price, so the bar gets the price at level 1 and the final one. At level 3 it gets the prices
    // at 3 and 4 and the final one.
    if (IsMaxLevel()) {
        bar.SetStatMaxBigNumberValue(stat, price(kFinalLevel), "$");
    } else if (m_Level == 0) {
        bar.SetStatBigNumberValue(stat, price(1), price(kFinalLevel), "$");
    } else {
        bar.SetStatIncreaseBigNumberValue(stat, price(m_Level), price(m_Level + 1), price(kFinalLevel), "$");
    }
}

EDenyActionIndex ItemUpgradeScreen::FindDenyReason() {
    // Gems are not among these tests, though the card's own check in ItemUnlockUI includes them.
    return DenyTests(m_Cost)
        .Money()
        .Fame()
        .FailIf(CPlayerData::m_IsUpgradingItem, EDenyActionIndex::AnotherItemUpgrading,
                "Cannot upgrade when another item upgrading")
        .MainCounterLevel()
        .FailIf(IsMaxLevel(), EDenyActionIndex::MaxLevel)
        .Reason();
}

void ItemUpgradeScreen::StartUpgrade() {
    // The list starts the item selected there, not m_ItemType, so the two must be the same when
    // this runs.
    m_ItemUnlockSliderScreen.StartUpgrade();
    CloseScreen();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartUnlockBasicCardPack));
    SoundManager::PlayAudio("SFX_PercStarJingle1", kJingleVolume);
}

}  // namespace mg
