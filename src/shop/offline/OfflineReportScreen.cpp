/*
 * Takes a length of absence in seconds, keeps the result of SimulateTimeAway in m_Report and draws
 * the whole screen from it. ShowTotals fills the figures once for each report, while RefreshUI
 * redraws the chosen tab on opening and on each change of tab. Summary tiles and list tiles share
 * m_ShownTileCount, so it must be back at 0 before a tab takes its first tile. Closing the open
 * screen leads to ResumeShop, and so does a report too empty to open it.
 */
#include "shop/offline/OfflineReportScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "shop/offline/OfflineSimulation.h"
#include "shop/offline/ports/CurrencyBurst.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/ObjectActionBar.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

// A fixed number of coins, whatever the amount earned.
constexpr int kCoinsInBurst = 100;
constexpr float kTileStagger = 0.05f;

// Lengths under 60 s are written here, negative ones as 0; from 60 s on GetTimeString words them.
std::string Duration(float seconds) {
    constexpr float kMinute = 60;
    // Without its seconds, a short absence would have no text at all.
    if (seconds < kMinute) return fmt::format("{}{}", std::max(seconds, 0.f), GameInstance::m_SecondTranslatedText);
    return GameInstance::GetTimeString(seconds, true, true, true, false, true);
}

// A clock set back behind the save gives an absence of no length, in which nothing can have happened.
bool IsEmpty(const OfflineReport& report) {
    // A length above 0 is enough for a report, even if no customer came. At 0 or less, a single
    // finished upgrade or waiting delivery still makes one worth showing.
    return report.timePassed <= 0 && report.customerCount == 0 && Total(report.sales.sold) == 0 &&
           Total(report.restocked) == 0 && Total(report.readyForCollection) == 0 && report.upgradedObjects.empty() &&
           report.upgradedRestockers.empty() && !report.upgradedItem && report.totalEarning.IsLessThanOrEqualZero();
}

// Goes through the types in enum order and passes over counts of 0, so a type takes at most one
// tile in each call.
void ForEachCounted(const ByItemType<int>& counts, const std::function<void(EItemType, int count)>& show) {
    for (int type = 0; type < kItemTypeCount; ++type) {
        if (counts[type] > 0) show(static_cast<EItemType>(type), counts[type]);
    }
}

// Whatever is selected is let go with its buttons. A main counter in hand and the choice of a room go on afterwards.
void EndShopEdit() {
    if (PlaceObjectManager::IsInEditMode()) PlaceObjectManager::Instance()->ExitEditMode(false);
    if (RestockerObjectManager::GetCurrentSelectedRestockerObject()) RestockerObjectManager::OnDeselectRestocker(true);
    // Edit mode is asked for a second time because it can still be on after the exit above; the
    // action bar must then stay.
    if (PlaceObjectManager::IsInEditMode() || GameInstance::m_UnlockShopRoomMode) return;
    Port<ObjectActionBar>::Get().OnPressDoneEditMode();
}

}  // namespace

void OfflineReportScreen::Awake() {
    GenericSliderScreen::Awake();
    // Taken here, because time away can be evaluated before the first frame.
    m_ObjectUIList = CastUIListTo<GenericObjectDisplayUI>();
    // A second absence replaces an open report, and each tab finds its own end.
    m_CloseIfScreenOpened = m_EvalSliderMaxOnInit = false;
}

void OfflineReportScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    CEventManager::AddListener(this, &OfflineReportScreen::OnPressBackButton);
}

void OfflineReportScreen::EvaluateOfflineTimePassed(int timePassed) {
    GameInstance::m_CanAutoRestock = GameInstance::m_CanAutoFillShelf = false;
    GameInstance::m_OfflineTimeToEvaluate = 0;
    if (!CPlayerData::m_HasFinishedTutorial) return;
    // The simulation books goods and money as it runs, so it must run just once for an absence.
    // What follows only reads the stored report.
    m_Report = SimulateTimeAway(timePassed);
    ShowTotals();
    // An open screen is refreshed even by an empty report, or its tabs would go on showing the
    // earlier one.
    if (IsEmpty(m_Report) && !m_IsScreenOpen) return ResumeShop();
    OpenScreen();
}

void OfflineReportScreen::OnOpenScreen() {
    EndShopEdit();
    GenericSliderScreen::OnOpenScreen();
    RefreshUI();
}

void OfflineReportScreen::OnCloseScreen() {
    // Without this check, a close request with no open screen would send the coins and the closing
    // event again.
    if (!m_IsScreenOpen) return;
    GenericSliderScreen::OnCloseScreen();
    if (!m_Report.totalEarning.IsLessThanOrEqualZero()) {
        Port<CurrencyBurst>::Get().StartSpawn(ECurrencyType::Gold, kCoinsInBurst, false, true);
    }
    ResumeShop();
}

void OfflineReportScreen::ResumeShop() {
    GameInstance::m_CanAutoRestock = GameInstance::m_CanAutoFillShelf = true;
    // Releases the coin counter, which the simulation stops when there are earnings.
    GameInstance::m_StopCoinGemTextLerp = false;
    CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
}

void OfflineReportScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
    if (!evt.m_IsAtMainMenu && m_ScreenGroup->IsActiveSelf()) CloseScreen();
}

void OfflineReportScreen::OnPressSelectCategory(int index) {
    // A press on the tab already shown does nothing. The choice outlives the report, so the next
    // one opens on the tab used last.
    if (!TouchManager::AllowsButtonPress() || index == m_CurrentCategoryIndex) return;
    SoundManager::PlayAudio("SFX_Popup", 1, 1);
    m_CurrentCategoryIndex = index;
    RefreshUI();
}

void OfflineReportScreen::ShowTotals() {
    const float maxTime = CPlayerData::GetOffflineTimeMax(false);
    m_TotalEarningText->SetText("$" + GameInstance::GetBigNumberValueStringLongNumber(m_Report.totalEarning));
    m_TotalCustomerCountText->SetText(GroupDigits(m_Report.customerCount));
    m_TotalItemSoldCountText->SetText(GroupDigits(Total(m_Report.sales.sold)));
    // Goods still in vehicles count here too, though they are not in storage yet: 30 delivered and
    // 20 waiting show as 50.
    m_TotalItemRestockedCountText->SetText(GroupDigits(Total(m_Report.restocked) + Total(m_Report.readyForCollection)));
    m_AwayTimeText->SetText("You were away for XXX"_t, Duration(static_cast<float>(m_Report.timePassed)));
    m_MaxTimeText->SetText("Max XXX"_t, Duration(maxTime));
    // The counted time was clamped to this maximum. With a maximum of 7200 s, an absence of 5400 s
    // fills 0.75 of the bar and one of 10800 s fills it whole, while the text above still tells
    // the full 10800 s.
    m_OfflineTimeBar->SetValue(static_cast<float>(m_Report.timeCounted) / maxTime);
}

void OfflineReportScreen::RefreshUI() {
    m_TabBar->Select(m_CurrentCategoryIndex);
    m_ShopSummaryGrp->SetActive(m_CurrentCategoryIndex == kShop);
    m_VerticalLayoutGrp->Parent()->SetActive(m_CurrentCategoryIndex != kShop);
    m_EmptyTabGrp->SetActive(false);
    ReturnRowsToPool();
    m_ShownTileCount = 0;

    // The summary resets its scrolling itself and has no text for an empty tab, so the rest is for
    // the two list tabs.
    if (m_CurrentCategoryIndex == kShop) return ShowSummary();
    m_CurrentCategoryIndex == kSales ? ShowSales() : ShowDeliveries();
    m_EmptyTabGrp->SetActive(m_ShownTileCount == 0);
    RestartScrolling();
}

void OfflineReportScreen::ShowSummary() {
    m_CategoryText->SetText("Shop Report"_t);
    // Tiles of an earlier report are hidden first and then used again, so a shorter list of
    // upgrades leaves no old ones visible.
    for (GenericObjectDisplayUI* tile : m_SummaryObjectDisplayUIList) tile->GetNode().SetActive(false);
    for (const auto& [kind, level] : m_Report.upgradedObjects) NextSummaryTile().ShowPlacedObjectUpgraded(kind, level);
    for (const auto& [kind, level] : m_Report.upgradedRestockers) NextSummaryTile().ShowRestockerUpgraded(kind, level);
    if (const auto& item = m_Report.upgradedItem) NextSummaryTile().ShowItemUpgrade(item->kind, item->level);
    for (int i = 0; i < m_ShownTileCount; ++i) {
        m_SummaryObjectDisplayUIList[i]->ShowTick();
        // The first tile starts at once, the second after 0.05 s, the third after 0.1 s.
        m_SummaryObjectDisplayUIList[i]->PlayAnimationDelayed(static_cast<float>(i) * kTileStagger);
    }

    // Both positions are reset before the group is moved, so the summary starts from its beginning
    // wherever the last tab was left.
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
    EndListAt(*m_ShopSummaryGrp);
    DelayCanEvaluateMaxScrollPos();
}

void OfflineReportScreen::ShowSales() {
    m_CategoryText->SetText("Sales Report"_t);
    m_EmptyTabText->SetText("Nothing was sold. Fill your shelves before you leave!"_t);
    ForEachCounted(m_Report.sales.sold, [this](EItemType type, int count) {
        NextItemTile().ShowItemSold(type, count, m_Report.sales.earned[Ordinal(type)]);
    });
}

void OfflineReportScreen::ShowDeliveries() {
    m_CategoryText->SetText("Delivery Report"_t);
    m_EmptyTabText->SetText("Nothing was delivered. Send your vehicles out before you leave!"_t);
    // Waiting goods come first. A type with goods both waiting and delivered gets two tiles, one
    // from each pass.
    ForEachCounted(m_Report.readyForCollection,
                   [this](EItemType type, int count) { NextItemTile().ShowItemReady(type, count); });
    ForEachCounted(m_Report.restocked,
                   [this](EItemType type, int count) { NextItemTile().ShowItemRestocked(type, count); });
}

GenericObjectDisplayUI& OfflineReportScreen::NextSummaryTile() {
    // The list grows when all its tiles are taken: with 2 tiles and a count of 2, a third is made
    // and the count becomes 3.
    if (m_ShownTileCount == std::ssize(m_SummaryObjectDisplayUIList)) {
        m_SummaryObjectDisplayUIList.push_back(&MakeSummaryTile());
    }
    GenericObjectDisplayUI& tile = *m_SummaryObjectDisplayUIList[m_ShownTileCount++];
    tile.GetNode().SetActive(true);
    return tile;
}

GenericObjectDisplayUI& OfflineReportScreen::NextItemTile() {
    // Unlike the summary's list, this one does not grow; at() throws if a tab asks for more tiles
    // than it holds.
    GenericObjectDisplayUI& tile = *m_ObjectUIList.at(m_ShownTileCount);
    // Even positions go to the first column and odd ones to the second, so five tiles stand as 0,
    // 2, 4 beside 1, 3.
    ShowRow(tile.GetNode(), m_ShownTileCount++ % 2 == 0 ? m_VerticalLayoutGrp : m_VerticalLayoutGrp2);
    return tile;
}

}  // namespace mg
