// The action bar for a delivery vehicle.

#include "core/Port.h"
#include "core/content/RestockerData.h"
#include "screens/build/PlaceObjectUI.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/ports/RestockOrders.h"
#include "shop/restock/RestockerObject.h"

namespace mg {

// Selecting a floor object does not itself clear m_CurrentRestocker, so the pointer alone would
// not prove that the bar still belongs to this vehicle.
bool PlaceObjectUI::IsShown(const RestockerObject& vehicle) const {
    return m_State == EMainSelectionUIState::RestockerSelected && m_CurrentRestocker == &vehicle;
}

// The order decides: a running upgrade outranks a running delivery, and the level counts only when
// neither runs. A vehicle at level 0 that is already upgrading thus gets the finish button and not
// Unlock.
Node& PlaceObjectUI::NextStepButton(const RestockerObject& vehicle) const {
    if (vehicle.m_IsUpgrading) return *m_RestockGemBtn;
    if (vehicle.m_IsRestocking) return *m_RestockItemFinishGemBtn;
    return vehicle.m_Level > 0 ? *m_RestockerUpgradeBtn : *m_RestockerUnlockBtn;
}

// Level 0 means locked. Such a vehicle gets no Info or Restock button, and UpgradeCost::At with
// level 0 supplies the cost shown for unlocking it.
void PlaceObjectUI::OnSelectRestocker(RestockerObject& vehicle) {
    m_CurrentRestocker = vehicle;
    const bool isUnlocked = vehicle.m_Level > 0;
    ShowCost(UpgradeCost::At(*vehicle.m_RestockerData, vehicle.m_Level));
    ShowName(vehicle.m_RestockerData->name, vehicle.m_Level);
    ShowButton(m_RestockerInfoBtn, isUnlocked);
    if (vehicle.m_IsUpgrading) {
        ShowFinishButtons(m_RestockGemBtn, m_RestockUpgradeMIBtn);
    } else if (vehicle.m_IsRestocking) {
        // The price on the delivery's finish button is worked out before the button is offered;
        // OnStartRestockingItem keeps the same order.
        EvaluateGemCostText();
        ShowButton(m_RestockItemFinishGemBtn);
    } else if (!isUnlocked) {
        ShowButton(m_RestockerUnlockBtn);
    } else {
        ShowButton(m_RestockerUpgradeBtn, !vehicle.IsMaxLevel());
    }
    ShowButton(m_RestockCollectBtn, vehicle.m_FinishRestocking);
    ShowButton(m_RestockBtn, isUnlocked);
    EnterState(EMainSelectionUIState::RestockerSelected);
}

void PlaceObjectUI::OnExitRestocker() {
    // Without this check, a call with no vehicle selected would throw the bar back to Main even
    // while a floor object is selected.
    if (!m_CurrentRestocker) return;
    m_CurrentRestocker = nullptr;
    EvaluateCreateShelfButtonVis();
    EnterState(EMainSelectionUIState::Main);
}

void PlaceObjectUI::OnStartRestockerUpgrade(RestockerObject& vehicle) {
    if (!IsShown(vehicle)) return;
    // The upgrade may have begun from either button, as unlocking is the step up from level 0, so
    // both are hidden.
    m_RestockerUnlockBtn->SetActive(false);
    m_RestockerUpgradeBtn->SetActive(false);
    ShowFinishButtons(m_RestockGemBtn, m_RestockUpgradeMIBtn);
    m_ShowObjectList.clear();
}

void PlaceObjectUI::OnEndRestockerUpgrade(RestockerObject& vehicle) {
    if (IsShown(vehicle)) OnSelectRestocker(vehicle);
}

void PlaceObjectUI::OnStartRestockingItem(RestockerObject& vehicle) {
    if (!IsShown(vehicle)) return;
    m_RestockerUpgradeBtn->SetActive(false);
    EvaluateGemCostText();
    m_RestockItemFinishGemBtn->SetActive(true);
}

// A delivery that ended with nothing to collect gets a full refresh. With goods waiting, Collect
// takes the place of Upgrade and the finish button, and the bar is otherwise left alone.
void PlaceObjectUI::OnEndRestockingItem(RestockerObject& vehicle) {
    if (!IsShown(vehicle)) return;
    if (!vehicle.m_FinishRestocking) return OnSelectRestocker(vehicle);
    m_RestockCollectBtn->SetActive(true);
    m_RestockerUpgradeBtn->SetActive(false);
    m_RestockItemFinishGemBtn->SetActive(false);
}

void PlaceObjectUI::OnCollectRestockedItem(RestockerObject& vehicle) {
    if (IsShown(vehicle)) OnSelectRestocker(vehicle);
}

// The record's contents are ignored: any vehicle's level-up refreshes the bar of the selected one,
// provided IsShown still holds.
void PlaceObjectUI::OnRestockerLevelUp(const CEventPlayer_OnRestockerLevelUp&) {
    if (m_CurrentRestocker) OnEndRestockerUpgrade(*m_CurrentRestocker);
}

// Serves both Unlock and Upgrade. Taps are held back first so that the early return for a running
// upgrade is covered too.
void PlaceObjectUI::OnPressUpgradeRestocker() {
    PlaceObjectManager::SetDontAllowTap();
    if (m_CurrentRestocker->m_IsUpgrading) return Log::Message("Restocker is upgrading");
    ShopGameMode::OpenRestockerUpgradeScreen(m_CurrentRestocker->m_Index);
}

void PlaceObjectUI::OnPressRestockerInfoButton() {
    PlaceObjectManager::SetDontAllowTap();
    ShopGameMode::OpenShelfRestockerInfoScreen(m_CurrentRestocker->m_Index, false, true);
}

void PlaceObjectUI::OnPressRestock() {
    ShopGameMode::OpenRestockScreen(m_CurrentRestocker->m_Index);
    PlaceObjectManager::SetDontAllowTap();
}

// Collecting is left to the vehicle's own OnRaycastHit. The finish flag is tested again, so a
// press with nothing ready only holds back taps.
void PlaceObjectUI::OnPressRestockCollectItem() {
    if (m_CurrentRestocker && m_CurrentRestocker->m_FinishRestocking) m_CurrentRestocker->OnRaycastHit();
    PlaceObjectManager::SetDontAllowTap();
}

void PlaceObjectUI::OpenRestockerFinish(bool useMagicItem) {
    ShopGameMode::OpenInstantGemUpgradeScreen(m_CurrentRestocker->m_Index, false, true, false, useMagicItem);
    PlaceObjectManager::SetDontAllowTap();
}

// Unlike OpenRestockerFinish, this opens no screen here and hands the vehicle's index straight to
// RestockOrders.
void PlaceObjectUI::OnPressFinishRestockItemWithGem() {
    Port<RestockOrders>::Get().WorldUIInstantGemFinishRestocking(m_CurrentRestocker->m_Index);
    PlaceObjectManager::SetDontAllowTap();
}

}  // namespace mg
