/*
 * Keeps the two slot grids, the capacity bar and the page buttons in step with the stock that a
 * derived screen reports. RefreshUI is the full redraw: it fills both grids, then has the derived
 * screen load the capacity before the bar is drawn from it. A step of a press takes the shorter
 * way through OnTopItemAmountChanged, which adjusts the capacity already held and redraws just the
 * bar and the total value. A full redraw therefore replaces whatever sum the steps have built up.
 */
#include "screens/stock/RefillItemScreenBase.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/ui/IndicatorManager.h"
#include "screens/stock/RefillItemButtonBase.h"

namespace mg {
namespace {

constexpr float kArrowOffset = 50;
constexpr float kArrowScale = 0.3f;

}  // namespace

void RefillItemScreenBase::Awake() {
    GenericOpenCloseScreen::Awake();
    // Init works out the page count from this number, so Awake has to run before Init.
    m_TotalItemCount = static_cast<int>(InventoryBase::GetShownItemType().size());
    m_ItemChangeAmountBase = Settings::Get<int>("m_ItemChangeAmountBase");
    m_HoldBtnSpdTime1 = Settings::Get<int>("m_HoldBtnSpdTime1");
    m_HoldBtnSpdTime2 = Settings::Get<int>("m_HoldBtnSpdTime2");
    // Draws the switch without StoreAutoSwitch, so nothing is saved for index 0, which is held
    // before a shelf is chosen.
    ShowAutoSwitch(false);
}

void RefillItemScreenBase::OnEnable() {
    GenericOpenCloseScreen::OnEnable();
    CEventManager::AddListener(this, &RefillItemScreenBase::OnItemLevelUp);
    CEventManager::AddListener(this, &RefillItemScreenBase::OnCloseOfflineReportScreen);
}

void RefillItemScreenBase::Init() {
    GenericOpenCloseScreen::Init();
    for (RefillItemButtonBase* slot : m_ShelfRefillItemButtonList) slot->SetUIInfo(true, *this);
    for (RefillItemButtonBase* slot : m_ShelfRemoveItemButtonList) slot->SetUIInfo(false, *this);
    // The index of the last page, not the number of pages: 10 items give 9 / 10 = 0 and 11 give 10
    // / 10 = 1. The max keeps an empty list at page 0.
    m_RefillPageMaxIndex = std::max(m_TotalItemCount - 1, 0) / kAddSlotCount;
}

void RefillItemScreenBase::OnOpenScreen() {
    if (m_ResetCurrentPageIndex) m_CurrentRefillPageIndex = 0;
    // Each opening starts out of edit mode, also when ReopenOnSamePage moves on to another shelf.
    m_IsAutoManagerEditMode = false;
    GenericOpenCloseScreen::OnOpenScreen();
    RefreshUI();
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(false));
}

void RefillItemScreenBase::OnCloseScreen() {
    // The back key can close the screen under a finger.
    OnShelfItemButtonAreaExit();
    GenericOpenCloseScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(true));
}

// Call this after RefreshUI, which loads the two capacities compared here. A screen that opens
// already full queues both conditions, the opening first.
void RefillItemScreenBase::AnnounceOpened(ETutorialGoNextCondition condition) const {
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(condition));
    if (m_CurrentCapacity >= m_MaxCapacity) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(FilledCondition()));
    }
}

void RefillItemScreenBase::OnItemLevelUp(const CEventPlayer_OnItemLevelUp&) {
    // A closed screen is skipped because opening it does a full redraw anyway.
    if (m_IsScreenOpen) RefreshUnderPress();
}

// Sales made during the time away are not reported one by one, and a slot must not hand back what has been sold.
void RefillItemScreenBase::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    if (m_IsScreenOpen) RefreshUnderPress();
}

void RefillItemScreenBase::RefreshUI() {
    RefreshInventoryItemAmount();
    RefreshTopSlots();
    EvaluateNextPreviousButtonVis();
    UpdateCapacityAmount();
    UpdateCapacityUI();
    EvaluateTotalPotentialValue();
}

void RefillItemScreenBase::RefreshInventoryItemAmount() {
    const std::vector<EItemType>& shown = InventoryBase::GetShownItemType();
    // With 25 items, page index 2 starts at position 20: the first five slots take 20 to 24 and
    // the other five are hidden. SetActive must come before IsShown, which then stands in for the
    // range check on shown[position].
    std::size_t position = m_CurrentRefillPageIndex * kAddSlotCount;
    for (RefillItemButtonBase* slot : m_ShelfRefillItemButtonList) {
        slot->GetNode().SetActive(position < shown.size());
        if (slot->IsShown()) slot->SetItemAmount(shown[position], GetPlaceableItemAmount(shown[position]));
        ++position;
    }
}

void RefillItemScreenBase::RefreshTopSlots() {
    SetStockItemList();
    std::size_t line = 0;
    for (RefillItemButtonBase* slot : m_ShelfRemoveItemButtonList) {
        slot->GetNode().SetActive(line < m_ShelfStockItemList.size());
        if (slot->IsShown()) slot->SetItemAmount(m_ShelfStockItemList[line].itemType, m_ShelfStockItemList[line].count);
        ++line;
    }
    m_EmptyHint->SetActive(m_ShelfStockItemList.empty());
}

RefillItemButtonBase* RefillItemScreenBase::FindSlot(const std::vector<RefillItemButtonBase*>& slots,
                                                     EItemType itemType) {
    // The refreshes give a hidden slot no new item, so its old type could still match; hence the
    // IsShown test.
    const auto found = std::ranges::find_if(
        slots, [=](const RefillItemButtonBase* slot) { return slot->IsShown() && slot->GetItemType() == itemType; });
    return found != slots.end() ? *found : nullptr;
}

void RefillItemScreenBase::ShowLevel(int level) { m_LevelText->SetText("Level XXX"_t, level); }

float RefillItemScreenBase::CapacityFill() const {
    return m_MaxCapacity > 0 ? static_cast<float>(m_CurrentCapacity) / m_MaxCapacity : 0;
}

void RefillItemScreenBase::UpdateCapacityUI() {
    // Rounds down, so 999 of 1000 reads 99% and not 100%. The next line lifts 1 of 1000 from 0% to
    // 1%, so that a container with something in it does not read as empty. The 100.0 makes the
    // product a double, which keeps a large capacity from overflowing an int.
    const int percent = m_MaxCapacity > 0 ? FloorToInt(100.0 * m_CurrentCapacity / m_MaxCapacity) : 0;
    ShowCapacity(percent == 0 && m_CurrentCapacity > 0 ? 1 : percent);
}

void RefillItemScreenBase::OnTopItemAmountChanged(int changeAmount, EItemType itemType) {
    // The change is signed: 10 units of weight 3 add 30 and -10 units take 30 away, with 0 as the
    // floor.
    m_CurrentCapacity = std::max(m_CurrentCapacity + changeAmount * InventoryBase::GetItemWeight(itemType), 0);
    ShowCapacity(m_MaxCapacity > 0 ? RoundToInt(100.0 * m_CurrentCapacity / m_MaxCapacity) : 0);
    EvaluateTotalPotentialValue();
    if (m_CurrentCapacity >= m_MaxCapacity) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(FilledCondition()));
    }
}

// The bar takes the exact fraction and the text takes the percent as the caller rounded it.
void RefillItemScreenBase::ShowCapacity(int percent) {
    m_FillBar->SetValue(CapacityFill());
    m_FillBar->m_Text->SetText(
        fmt::format("{}/{} ({}%)", GroupDigits(m_CurrentCapacity), GroupDigits(m_MaxCapacity), percent));
}

void RefillItemScreenBase::TurnPage(int page) {
    // A page out of range is ignored without a sound. Hints are hidden on a turn because the same
    // slots then show other items, and an arrow set by PointAtItem would point at the wrong one.
    if (page < 0 || page > m_RefillPageMaxIndex) return;
    IndicatorManager::HideAllIndicator();
    SoundManager::GenericConfirm();
    m_CurrentRefillPageIndex = page;
    RefreshUI();
}

void RefillItemScreenBase::EvaluateNextPreviousButtonVis() {
    // With a single page all four arrows are hidden and the text is blank. Otherwise each side
    // shows either its live or its greyed arrow: index 0 with a last index of 2 gives a greyed
    // back, a live next and "1/3".
    const bool hasPages = m_RefillPageMaxIndex > 0;
    const bool isFirst = m_CurrentRefillPageIndex == 0;
    const bool isLast = m_CurrentRefillPageIndex >= m_RefillPageMaxIndex;
    m_RefillPageBackBtn->SetActive(hasPages && !isFirst);
    m_RefillPageBackDisabledBtn->SetActive(hasPages && isFirst);
    m_RefillPageNextBtn->SetActive(hasPages && !isLast);
    m_RefillPageNextDisabledBtn->SetActive(hasPages && isLast);
    m_PageText->SetText(hasPages ? fmt::format("{}/{}", m_CurrentRefillPageIndex + 1, m_RefillPageMaxIndex + 1) : "");
}

void RefillItemScreenBase::PointAtItem(EItemType itemType) {
    const std::vector<EItemType>& shown = InventoryBase::GetShownItemType();
    const auto position = std::ranges::find(shown, itemType);
    if (position == shown.end()) return;
    // Position 23 lies on page index 2. The page must be redrawn before FindSlot, which sees only
    // the slots now shown; after that the item is among them.
    m_CurrentRefillPageIndex = static_cast<int>(position - shown.begin()) / kAddSlotCount;
    RefreshUI();
    Node& slot = FindSlot(m_ShelfRefillItemButtonList, itemType)->GetNode();
    IndicatorManager::ShowArrowIndicator(slot, kArrowOffset, kArrowScale);
}

std::optional<int> RefillItemScreenBase::FindNext(int from, int count, bool reverse,
                                                  const std::function<bool(int)>& accept) {
    if (count < 2) return std::nullopt;
    for (int passed = 1; passed <= count; ++passed) {
        // Adding count keeps the sum from going negative: from 0 in a ring of 3, one step back is
        // (0 + 3 - 1) % 3 = 2. The last round, passed == count, lands on the start again.
        const int position = (from + count + (reverse ? -passed : passed)) % count;
        if (accept(position)) return position;
    }
    return std::nullopt;
}

void RefillItemScreenBase::ReopenOnSamePage(const std::function<void()>& open) {
    // OnOpenScreen reads this flag, so it has an effect only if the opening happens inside the
    // call to open. Later openings start at the first page.
    m_ResetCurrentPageIndex = false;
    open();
    m_ResetCurrentPageIndex = true;
}

void RefillItemScreenBase::OnPressAutoBuy(bool setEnable) {
    // Tested here as well as in SetAutoFillBtnOn, so that a press during the tutorial makes no
    // sound either.
    if (!CPlayerData::m_HasFinishedTutorial) return;
    SoundManager::GenericConfirm();
    SetAutoFillBtnOn(setEnable);
}

void RefillItemScreenBase::SetAutoFillBtnOn(bool setEnable) {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    StoreAutoSwitch(setEnable);
    ShowAutoSwitch(setEnable);
}

void RefillItemScreenBase::ShowAutoSwitch(bool isOn) {
    m_AutoBuyOnBtn->SetActive(isOn);
    m_AutoBuyOffBtn->SetActive(!isOn);
}

void RefillItemScreenBase::OnPressToggleAutoManagerEdit() {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    SoundManager::GenericConfirm();
    m_IsAutoManagerEditMode = !m_IsAutoManagerEditMode;
}

}  // namespace mg
