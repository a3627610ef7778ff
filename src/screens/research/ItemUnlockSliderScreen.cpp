/*
 * Runs the list of items that can be researched and the panel for the one research under way.
 * Start prepares the pooled rows, and RefreshUI hands them out to the items currently shown.
 * EvaluateUnlockingState copies the research state from CPlayerData into members, on which the
 * panels, the rows and Update then depend. FollowFunds looks once a second at what has become
 * affordable and updates the notification badge.
 */
#include "screens/research/ItemUnlockSliderScreen.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/IndicatorManager.h"
#include "screens/research/ItemUnlockUI.h"
#include "screens/upgrade/GemFinish.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

constexpr float kArrowOffset = 180;
constexpr float kArrowScale = 0.6f;
constexpr float kFundsCheckSeconds = 1;

}  // namespace

void ItemUnlockSliderScreen::Start() {
    GenericSliderScreen::Start();
    m_BuildObjectUIList = CastUIListTo<ItemUnlockUI>();
    // Each row needs its screen before RefreshUI gives it an item, and RefreshUI needs the typed
    // list made above.
    for (ItemUnlockUI* row : m_BuildObjectUIList) row->Init(*this);
    RefreshUI();
    StartRoutine(FollowFunds());
}

void ItemUnlockSliderScreen::Init() {
    GenericSliderScreen::Init();
    EvaluateUnlockingState();
}

void ItemUnlockSliderScreen::Update() {
    GenericSliderScreen::Update();
    if (m_IsUpgrading) StepResearch();
}

void ItemUnlockSliderScreen::OpenObjectScreen(EItemType gotoObject) {
    OpenScreen();
    const auto row = std::ranges::find(m_ActiveLocalUIList, gotoObject, &ItemUnlockUI::GetItemType);
    // An item that is not among those shown leaves the screen open, without arrow or scrolling.
    if (row == m_ActiveLocalUIList.end()) return;
    IndicatorManager::ShowArrowIndicator((*row)->GetNode(), kArrowOffset, kArrowScale);
    ScrollToUIDelayed((*row)->GetNode(), false, 0);
}

void ItemUnlockSliderScreen::CloseIfOpen() {
    if (m_IsScreenOpen) CloseScreen();
}

void ItemUnlockSliderScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    // The rows are handed out first, because EvaluateUnlockingState refreshes the active ones and
    // asks them about the badge.
    RefreshUI();
    EvaluateUnlockingState();
    CEventManager::QueueEvent(
        CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OpenItemUnlockSliderScreen));
}

void ItemUnlockSliderScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(
        CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::CloseItemUnlockSliderScreen));
}

void ItemUnlockSliderScreen::RefreshUI() {
    // Everything goes back before rows are handed out again from the first one on, so none stays
    // in use for an item no longer shown.
    ReturnRowsToPool();
    m_ActiveLocalUIList.clear();
    for (const EItemType itemType : InventoryBase::GetShownItemType()) {
        const std::size_t position = m_ActiveLocalUIList.size();
        // There must be at least as many rows as shown items; `at` throws rather than read past
        // the end.
        ItemUnlockUI& row = *m_BuildObjectUIList.at(position);
        row.SetObjectInfo(itemType);
        // Fills two columns by turns: positions 0, 2 and 4 go to the first, 1, 3 and 5 to the
        // second.
        ShowRow(row.GetNode(), position % 2 == 0 ? m_VerticalLayoutGrp : m_VerticalLayoutGrp2);
        m_ActiveLocalUIList.push_back(&row);
    }
}

void ItemUnlockSliderScreen::OnObjectSelected(EItemType itemType, ItemUnlockUI& selectedItemUnlockUI) {
    m_SelectedItemIndex = itemType;
    m_SelectedItemUnlockUI = &selectedItemUnlockUI;
    ShopGameMode::OpenUpgradeItemScreen(itemType);
}

void ItemUnlockSliderScreen::EvaluateUnlockingState() {
    const EItemType itemType = CPlayerData::m_UpgradeItemType;
    // Done before m_IsUpgradingItem is read below, so that the read sees the state after the stop.
    if (itemType == EItemType::None) InventoryBase::StopItemUpgrade();
    m_IsUpgrading = CPlayerData::m_IsUpgradingItem;
    m_UpgradeTimePassed = m_IsUpgrading ? CPlayerData::m_UpgradeItemTimePassed : 0;
    // The item members are set only here. Without a research they keep their former values, so
    // m_IsUpgrading has to be checked before they are used.
    if (m_IsUpgrading) {
        m_ItemData = &InventoryBase::GetItemData(itemType);
        m_ItemLevel = InventoryBase::GetItemLevel(itemType);
        m_UpgradeTime = m_ItemData->GetUpgradeTime(m_ItemLevel);
        ShowResearch();
    }

    m_UnlockingGrp->SetActive(m_IsUpgrading);
    m_MiniUnlockingGrp->SetActive(m_IsUpgrading);
    m_NotUnlockingGrp->SetActive(!m_IsUpgrading);
    for (ItemUnlockUI* row : m_ActiveLocalUIList) row->RefreshUI();
    EvaluateHasUpgrade();
}

void ItemUnlockSliderScreen::ShowResearch() {
    for (UIImage* image : {m_UpgradeItemImage, m_UpgradeItemImageMini}) {
        image->m_Sprite = m_ItemData->icon;
        image->GetNode().SetLocalScale(m_ItemData->iconScale);
    }
    m_UpgradingNameText->SetText(m_ItemData->name);
    // Names the level being worked towards: an item at level 0 shows 1.
    m_UpgradingLevelText->SetText("Level XXX"_t, m_ItemLevel + 1);

    const bool isUnlock = m_ItemLevel == 0;
    const auto price = [this](int level) { return PriceText(m_ItemData->GetIncreasedSellPrice(level, true)); };
    m_UpgradingCaptionText->SetText(isUnlock ? "Unlocking"_t : "Upgrading"_t);
    // An unlock has no earlier price to compare, so it shows the level 0 price alone. An upgrade
    // from level 2 shows the prices of levels 2 and 3.
    m_UpgradingPriceIncreaseText->SetText(isUnlock ? price(0) : price(m_ItemLevel) + " >> " + price(m_ItemLevel + 1));
    UpdateUpgradeTimer(m_UpgradeTimePassed, m_UpgradeTime);
    UpdateGemCostText();
}

void ItemUnlockSliderScreen::UpdateUpgradeTimer(int timePassed, int totalTime) {
    for (kit::Bar* bar : {m_UpgradeBar, m_UpgradeBarMini}) {
        // 30 of 120 fills a quarter and leaves 90 for the text. A total of 0 gives a full bar
        // without text and avoids the division.
        bar->SetValue(totalTime > 0 ? static_cast<float>(timePassed) / totalTime : 1);
        bar->m_Text->SetText(totalTime > 0 ? GameInstance::GetTimeString(totalTime - timePassed) : "");
    }
}

void ItemUnlockSliderScreen::UpdateGemCostText() {
    m_GemCost = GemFinishPrice(GetInstantCompleteGemCost());
    // Having exactly the price is enough to count as affordable.
    m_InstantUpgradeGemAmount->Set(GroupDigits(m_GemCost), CPlayerData::m_GemAmount >= m_GemCost);
}

// Sales and spending change what can be researched, and the badge with it.
Routine ItemUnlockSliderScreen::FollowFunds() {
    while (true) {
        co_await Seconds(kFundsCheckSeconds);
        // Skips this round but keeps the routine alive; the next look comes a second later.
        if (!m_FinishLoading) continue;
        // The rows are brought up to date before the badge, which is decided by asking them.
        for (ItemUnlockUI* row : m_ActiveLocalUIList) row->EvaluateEnoughResources();
        EvaluateHasUpgrade();
    }
}

void ItemUnlockSliderScreen::EvaluateHasUpgrade() {
    // While a research runs the badge stays off, whatever the rows say.
    m_NotificationImage->SetActive(!m_IsUpgrading &&
                                   std::ranges::any_of(m_ActiveLocalUIList, &ItemUnlockUI::CanUpgrade));
}

}  // namespace mg
