/*
 * Adapts the stocking screen to delivery vehicles: the remove slots show the selected vehicle's
 * restock queue, and the steps of a press write straight to that queue in InventoryBase.
 * m_CurrentSelectedShelfIndex holds the vehicle's index and must be set before the screen opens,
 * because the queue, the capacity and the cost are all looked up by it. EvaluateRestockingUI
 * redraws the part that depends on whether the vehicle is idle, out, back or upgrading, and the
 * timer updates move the bars between those redraws.
 */
#include "screens/stock/RestockScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/ui/Canvas.h"
#include "screens/stock/RefillItemButtonBase.h"
#include "screens/upgrade/CostRow.h"
#include "screens/upgrade/UpgradeTexts.h"
#include "shop/ShopGameMode.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kFocusTilt = -0.15f;
constexpr float kFocusFieldOfView = 30;
// The supplier never runs out.
constexpr int kSupplierStock = 9'999'999;
constexpr float kClosedOrderAlpha = 0.45f;

void ShowTimer(kit::Bar& bar, float timePassed, float totalTime) {
    // A total of 0 shows a full bar and avoids a division by zero. With 30 of 120 passed, the bar
    // stands at 0.25 and the text gives the 90 that are left.
    bar.SetValue(totalTime > 0 ? timePassed / totalTime : 1);
    bar.m_Text->SetText(GameInstance::GetTimeString(totalTime - timePassed));
}

}  // namespace

RestockerObject& RestockScreen::ShownVehicle() const {
    // The selected index must name an existing vehicle before this is called.
    return *RestockerObjectManager::GetRestocker(m_CurrentSelectedShelfIndex);
}

bool RestockScreen::IsAtHome(int restockerIndex) {
    const RestockQueue& queue = InventoryBase::GetRestockQueue(restockerIndex);
    // A vehicle that is back but not yet collected does not count as home. Upgrades are not looked
    // at here.
    return !queue.isRestocking && !queue.finishRestocking;
}

void RestockScreen::Init() {
    RefillItemScreenBase::Init();
    // Each add slot would show the same supplier figure, which tells the player nothing.
    for (RefillItemButtonBase* slot : m_ShelfRefillItemButtonList) slot->SetAmountTextVisibility(false);
}

void RestockScreen::Update() {
    // Returns before the base Update, so that does not run either until loading has finished.
    if (GameInstance::m_IsGameRestarting || !m_FinishLoading) return;
    RefillItemScreenBase::Update();
    m_Timer += Time::Delta();
    if (m_Timer >= 1) {
        // Taking off 1 instead of setting 0 keeps the remainder, so a frame that ends at 1.02
        // leaves 0.02 and the seconds do not drift.
        m_Timer -= 1;
        if (m_IsScreenOpen) UpdateGemCostText();
    }
    // Stands outside the m_IsScreenOpen test, so it runs with the screen closed too.
    StepAutoRestock();
}

void RestockScreen::OpenRestockScreen(int arrayIndex) {
    RestockerObjectManager::OnDeselectRestocker(true);
    // Must come before the camera call and OpenScreen, since ShownVehicle and the redraw on
    // opening go by this index.
    m_CurrentSelectedShelfIndex = arrayIndex;
    ShopGameMode::SetCameraFocusDirectionOffset({0, kFocusTilt, 0});
    ShopGameMode::SetCameraToViewTarget(ShownVehicle().m_CenterPivot, kFocusFieldOfView);
    OpenScreen();
}

void RestockScreen::OnOpenScreen() {
    // The base goes first because its redraw loads the capacities that AnnounceOpened compares
    // below.
    RefillItemScreenBase::OnOpenScreen();
    const RestockerObject& vehicle = ShownVehicle();
    ShowLevel(vehicle.m_Level);
    m_NameText->SetText(vehicle.m_RestockerData->name);
    ShowDeliveryDuration();
    // This also stores the value just read back again and, when it is on, points
    // m_CurrentRefillIndex at this vehicle. During the tutorial it does nothing.
    SetAutoFillBtnOn(vehicle.IsAutoRestockEnabled());
    AnnounceOpened(ETutorialGoNextCondition::OpenVehicleRestockScreen);
}

void RestockScreen::OnCloseScreen() {
    RefillItemScreenBase::OnCloseScreen();
    ShopGameMode::SetCameraUnfocus(0, true, true);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::CloseRestockScreen));
}

void RestockScreen::OnPressGoNextShelf(bool reverse) {
    const auto& vehicles = RestockerObjectManager::GetRestockerList();
    // Vehicles at level 0 are passed over. If the shown one is the only one that qualifies, the
    // ring comes back to it and it is opened again.
    const auto next = FindNext(m_CurrentSelectedShelfIndex, static_cast<int>(vehicles.size()), reverse,
                               [&](int index) { return vehicles[index]->m_Level > 0; });
    if (!next) return;
    ReopenOnSamePage([&] { OpenRestockScreen(*next); });
    SoundManager::GenericConfirm();
}

void RestockScreen::OnPressGoShelfScreen() {
    CloseScreen();
    ShopGameMode::OpenShelfRefillScreen(0);
}

void RestockScreen::OnItemAdded() {
    // StepAdd calls this with the amount already cut to the room, and before
    // OnTopItemAmountChanged, so the cost redrawn there includes the new units.
    InventoryBase::RestockQueueAddItem(m_CurrentSelectedShelfIndex, m_CurrentSelectedItemType, m_ItemChangeAmount);
}

void RestockScreen::OnItemRemoved() {
    InventoryBase::RestockQueueRemoveItem(m_CurrentSelectedShelfIndex, m_CurrentSelectedItemType, m_ItemChangeAmount);
}

void RestockScreen::SetStockItemList() {
    // Takes a copy, so the lines on screen stay as drawn until the next redraw even if the queue
    // changes.
    m_ShelfStockItemList = InventoryBase::GetRestockQueue(m_CurrentSelectedShelfIndex).itemList;
}

void RestockScreen::UpdateCapacityAmount() {
    m_CurrentCapacity = std::max(InventoryBase::GetRestockerCurrentCapacity(m_CurrentSelectedShelfIndex), 0);
    m_MaxCapacity = InventoryBase::GetRestockerMaxCapacity(m_CurrentSelectedShelfIndex);
}

int RestockScreen::GetPlaceableItemAmount(EItemType) const { return kSupplierStock; }

void RestockScreen::StoreAutoSwitch(bool isOn) {
    CPlayerData::m_AutoRestockEnabledList.at(m_CurrentSelectedShelfIndex) = isOn;
    if (isOn) m_CurrentRefillIndex = m_CurrentSelectedShelfIndex;
}

void RestockScreen::RefreshUI() {
    RefillItemScreenBase::RefreshUI();
    EvaluateRestockingUI();
}

void RestockScreen::EvaluateTotalPotentialValue() {
    // Runs after each step as well as on a full redraw, so both figures follow a held press.
    const BigNumberValue cost = InventoryBase::GetTotalRestockCost(m_CurrentSelectedShelfIndex);
    m_TotalPotentialValueText->SetText(PriceText(cost));
    m_RestockCostRow->Show({.money = cost});
}

void RestockScreen::ShowDeliveryDuration() {
    const RestockerObject& vehicle = ShownVehicle();
    m_RestockTimeText->SetText(DurationText(vehicle.m_RestockerData->GetRestockTime(vehicle.m_Level)));
}

void RestockScreen::EvaluateRestockingUI() {
    const RestockerObject& vehicle = ShownVehicle();
    // Upgrading wins over being out, and out wins over being back, so exactly one of the four is
    // true whatever flags the vehicle has set.
    const bool isUpgrading = vehicle.m_IsUpgrading;
    const bool isOut = !isUpgrading && vehicle.m_IsRestocking;
    const bool isBack = !isUpgrading && !isOut && vehicle.m_FinishRestocking;
    const bool isIdle = !isUpgrading && !isOut && !isBack;

    m_IdleGrp->SetActive(isIdle);
    m_RestockingGrp->SetActive(isOut || isBack);
    m_UpgradingGrp->SetActive(isUpgrading);
    m_RestockButton->SetActive(isIdle);
    m_CollectButton->SetActive(isBack);
    m_InstantGemRestockButton->SetActive(isUpgrading || isOut);

    if (isUpgrading) ShowTimer(*m_UpgradingFillBar, vehicle.m_UpgradeTimePassed, vehicle.m_UpgradeTime);
    if (isOut) ShowTimer(*m_RestockingFillBar, vehicle.m_RestockingTimePassed, vehicle.m_RestockingTime);
    if (isBack) {
        // No time is left to count once the vehicle is back, so the bar is filled by hand.
        m_RestockingFillBar->SetValue(1);
        m_RestockingFillBar->m_Text->SetText("-");
    }
    m_RestockStatusText->SetText(isBack ? "Delivery Complete!"_t : "In Progress"_t);
    UpdateGemCostText();

    // An upgrade does not count here, so the slots keep their open look during one. This sets the
    // look alone; IsPressAllowed decides whether a press goes through.
    const bool canEdit = !vehicle.m_IsRestocking && !vehicle.m_FinishRestocking;
    for (RefillItemButtonBase* slot : m_ShelfRemoveItemButtonList) slot->SetPlusMinusVisibility(canEdit);
    CanvasGroup::Of(*m_AddSlotGrp).m_Alpha = canEdit ? 1 : kClosedOrderAlpha;
}

void RestockScreen::UpdateGemCostText() {
    const RestockerObject& vehicle = ShownVehicle();
    // With neither flag set m_GemCost keeps its last value; EvaluateRestockingUI hides the instant
    // button in that case.
    if (vehicle.m_IsRestocking) {
        m_GemCost = InventoryBase::GetGemCostBasedOnTime(vehicle.m_RestockingTime - vehicle.m_RestockingTimePassed);
    } else if (vehicle.m_IsUpgrading) {
        m_GemCost = InventoryBase::GetGemCostBasedOnTime(vehicle.GetUpgradeTimeLeft());
    }
    m_InstantGemRestockCostRow->Show({.gems = m_GemCost});
}

void RestockScreen::UpdateUpgradeTimePassed(int arrayIndex, float timePassed, float totalTime) {
    // Updates for vehicles other than the selected one are dropped, as there is a single bar for
    // them all.
    if (arrayIndex == m_CurrentSelectedShelfIndex) ShowTimer(*m_UpgradingFillBar, timePassed, totalTime);
}

void RestockScreen::UpdateRestockTimePassed(int arrayIndex, float timePassed, float totalTime) {
    if (arrayIndex == m_CurrentSelectedShelfIndex) ShowTimer(*m_RestockingFillBar, timePassed, totalTime);
}

void RestockScreen::UpdateUpgradeTimeEnd(int arrayIndex) {
    if (arrayIndex == m_CurrentSelectedShelfIndex) EvaluateRestockingUI();
}

void RestockScreen::OnRestockerUpgradeComplete(int arrayIndex, int level) {
    // Redraws just what the level changes: the level itself, the delivery time and the capacity,
    // which must be fetched before its bar is drawn. The slots are left alone, so a press in
    // progress keeps the ones it found.
    if (!m_IsScreenOpen || arrayIndex != m_CurrentSelectedShelfIndex) return;
    ShowLevel(level);
    ShowDeliveryDuration();
    UpdateCapacityAmount();
    UpdateCapacityUI();
}

}  // namespace mg
