// A vehicle's set-up, its label and taps on it, and its deliveries.

#include "shop/restock/RestockerObject.h"

#include "core/Port.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/physics/Physics.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/PlacedObjectWorldUIManager.h"
#include "shop/ports/VehicleProgress.h"
#include "shop/restock/RestockFinishPopupUI.h"
#include "shop/restock/RestockFinishPopupWorldUIManager.h"
#include "shop/restock/RestockerCollider.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/restock/VehicleLook.h"

namespace mg {

namespace {

// A delivery always spends this long coming back.
constexpr int kComingBackSeconds = 5;
// The sign of a waiting delivery can be tapped like the vehicle itself.
constexpr float kSignSize = 0.75f;
constexpr float kBayThickness = 0.05f;

// Stands the box on `bottom` rather than centring it there: a sign of 0.75 over a vehicle 2 high
// is centred at 2.375 and spans 2 to 2.75.
void Fit(BoxCollider& collider, Vec3 size, float bottom) {
    collider.m_Size = size;
    collider.m_Center = {0, bottom + size.y / 2, 0};
}

}  // namespace

// The boxes have no size until MoveIntoBay fits them to the vehicle and its bay.
void RestockerObject::Build() {
    m_CenterPivot = &GetNode().AddChild("CenterPivot");
    for (BoxCollider** collider : {&m_BodyCollider, &m_BayCollider, &m_SignCollider}) {
        *collider = &GetNode().Add<BoxCollider>(Vec3(0));
    }
    GetNode().Add<RestockerCollider>(*this);
}

void RestockerObject::OnDestroy() { PlacedObjectWorldUIManager::GiveBack(m_PlacedObjectUI); }

// The order matters: the index comes first because everything after it is looked up by it, and
// LoadLevel comes before the restock time, which needs the look, the label and the durations that
// RefreshShelfData sets up.
void RestockerObject::Init(RestockerObjectManager& manager, int index) {
    m_RestockerObjectManager = &manager;
    m_Index = index;
    if (m_RestockPopupUI) m_RestockPopupUI->EndPopup();
    // A save may hold a slot without a type; it gets the one that a new player has there.
    if (!InventoryBase::GetRestockerData(InventoryBase::GetRestockerType(index))) {
        InventoryBase::SetRestockerType(index, InventoryBase::GetRestockerSequenceList().at(index));
    }
    // Cleared before LoadLevel, whose ShowState already reads it.
    m_IsUpgrading = false;
    LoadLevel(InventoryBase::GetRestockerLevel(index));
    LoadRestockTimePassed();
    LoadUpgradeTimePassed();
}

void RestockerObject::LoadLevel(int level) {
    m_Level = level;
    RefreshShelfData();
}

void RestockerObject::RefreshShelfData() {
    const ERestockerType type = InventoryBase::GetRestockerType(m_Index);
    // Only a change of type rebuilds the look; a new level keeps it. m_Type already holds the new
    // type when MoveIntoBay reads it, and the node is in its bay before the label takes its
    // position below.
    if (std::exchange(m_Type, type) != type) MoveIntoBay();
    m_RestockerData = InventoryBase::GetRestockerData(m_Type);
    m_UpgradeTime = m_RestockerData->GetUpgradeTime(m_Level);
    m_RestockingTime = m_RestockerData->GetRestockTime(m_Level);
    m_MaxLevel = m_RestockerData->GetMaxLevel();

    if (!m_PlacedObjectUI) m_PlacedObjectUI = PlacedObjectWorldUIManager::GetPlacedObjectWorldUI();
    m_PlacedObjectUI->UpdateRestockerInfo(GetNode().Position(), *m_CenterPivot, m_Level);
    m_PlacedObjectUI->GetNode().SetActive(true);
    ShowState();
}

void RestockerObject::MoveIntoBay() {
    const VehicleBay bay = GetVehicleBay(m_Index, m_Type);
    GetNode().SetPosition(bay.center);
    if (m_Look) m_Look->GetNode().Destroy();
    m_Look = &GetNode().Spawn<VehicleLook>("Look", m_Type, bay);

    // A box as large as the bay would also catch the taps on the vehicle behind it.
    const Vec3 size = m_Look->GetSize();
    Fit(*m_BodyCollider, size, 0);
    // A flat slab over the whole bay. It stays enabled while the vehicle is away, so the empty bay
    // can still be tapped.
    Fit(*m_BayCollider, {bay.size.x, kBayThickness, bay.size.y}, 0);
    Fit(*m_SignCollider, Vec3(kSignSize), size.y);
}

// An upgrade and a delivery can run together, so the label follows from both.
void RestockerObject::ShowState() {
    // Level 0 is a vehicle not yet unlocked. Its padlock goes as soon as the unlock is running,
    // though the vehicle still counts as locked until the level rises.
    m_Look->SetUnlocked(m_Level > 0);
    m_Look->SetLockedIconShown(m_Level <= 0 && !m_IsUpgrading);
    m_Look->SetLoaded(m_IsVehicleComingBack || m_FinishRestocking);
    m_BodyCollider->SetEnabled(!m_IsRestocking);
    m_SignCollider->SetEnabled(m_FinishRestocking);
    // At the height of the neighbours' labels and padlocks, even over an empty bay: on the ground it would lie in the
    // line of the next bay's padlock.
    m_PlacedObjectUI->SetHeight(m_Look->GetHeight());
    // The upgrade wins over the delivery: a vehicle that has finished restocking during an upgrade
    // shows the upgrade, and its delivery shows at the next ShowState after m_IsUpgrading is
    // cleared.
    if (m_IsUpgrading) {
        m_PlacedObjectUI->OnStartUpgrade();
    } else if (m_FinishRestocking) {
        m_PlacedObjectUI->OnEndRestocking();
    } else if (m_IsRestocking) {
        m_PlacedObjectUI->OnStartRestocking();
    } else {
        m_PlacedObjectUI->OnClaimRestockedItem();
    }
}

// A waiting delivery is claimed by the tap, even during an upgrade; otherwise the tap goes to the
// manager.
void RestockerObject::OnRaycastHit() {
    if (!m_FinishRestocking) return RestockerObjectManager::OnTouchRestocker(m_Index, true);
    SoundManager::PlayAudio("SFX_PercStarJingle3", 0.5f);
    ClaimRestockedItem();
}

void RestockerObject::SetHighlightVis(bool isVisible) {
    m_Look->SetHighlighted(isVisible);
    if (isVisible && !m_IsRestocking) m_Look->Bounce();
}

// Takes the delivery's state from the saved queue. The way back is not saved: a vehicle with 3
// seconds left loads as Away, and turns back at the next AddRestockingTimePassed.
void RestockerObject::LoadRestockTimePassed() {
    const RestockQueue& queue = InventoryBase::GetRestockQueue(m_Index);
    m_IsRestocking = queue.isRestocking;
    m_FinishRestocking = queue.finishRestocking;
    m_IsVehicleComingBack = false;
    m_RestockingTimePassed = m_IsRestocking ? queue.timePassed : 0;
    m_PlacedObjectUI->UpdateRestockingTimer(m_RestockingTimePassed, m_RestockingTime);
    m_Look->SetStateIndex(m_IsRestocking ? EVehicleState::Away : EVehicleState::Parked);
    ShowState();
    m_RestockerObjectManager->SetObjectRestockingState(*this, m_IsRestocking, m_FinishRestocking);
}

void RestockerObject::ResetRestock() {
    InventoryBase::ResetRestockQueue(m_Index);
    LoadRestockTimePassed();
}

void RestockerObject::StartRestock() {
    // A delivery that has not been claimed also blocks a new one.
    if (m_IsRestocking || m_FinishRestocking) return;
    m_IsRestocking = true;
    m_RestockingTimePassed = 0;
    InventoryBase::StartRestockQueue(m_Index);
    m_RestockerObjectManager->SetObjectRestockingState(*this, true, false);
    ShowRestockTime();
    ShowState();
    m_Look->SetStateIndex(EVehicleState::Leaving);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartRestocking));
}

// Time is kept twice: in the queue, which gets every second, and in m_RestockingTimePassed, which
// TurnBackWhenDue may set back so that the drive home can be seen.
void RestockerObject::AddRestockingTimePassed(int seconds) {
    if (!m_IsRestocking || m_RestockingTime < 0) return;
    InventoryBase::AddRestockQueueTimePassed(m_Index, seconds);
    // Added as double, because a long absence could overflow an int.
    m_RestockingTimePassed = ToInt(static_cast<double>(m_RestockingTimePassed) + seconds);
    ShowRestockTime();
    if (!m_IsVehicleComingBack) {
        // After a jump of time it has long been out of sight.
        if (seconds > kComingBackSeconds) m_Look->SetStateIndex(EVehicleState::Away);
        TurnBackWhenDue();
    }
    // Checked after the time may have been set back, so a vehicle that has just turned back
    // arrives in a later call.
    if (m_RestockingTimePassed >= m_RestockingTime) Arrive();
}

void RestockerObject::TurnBackWhenDue() {
    const int left = m_RestockingTime - m_RestockingTimePassed;
    if (left > kComingBackSeconds) return;
    m_IsVehicleComingBack = true;
    m_Look->SetStateIndex(EVehicleState::ComingBack);
    ShowState();
    // With a restock time of 60, a step from 50 to 58 leaves 2 seconds, so the time goes back to
    // 55 and the way home takes its full 5. If nothing is left, the time stays,
    // AddRestockingTimePassed calls Arrive straight after this, and an effect stands in for the
    // drive.
    if (left > 0) {
        m_RestockingTimePassed = m_RestockingTime - kComingBackSeconds;
    } else {
        m_Look->PlayAppearEffect();
    }
}

void RestockerObject::Arrive() {
    Log::Message("{}", GetNode().Name());
    Log::Message("m_RestockingTimePassed {}", m_RestockingTimePassed);
    m_IsVehicleComingBack = m_IsRestocking = false;
    m_FinishRestocking = true;
    m_RestockingTimePassed = 0;
    m_Look->SetStateIndex(EVehicleState::Parked);
    InventoryBase::StopRestockQueue(m_Index);
    m_RestockerObjectManager->SetObjectRestockingState(*this, false, true);
    RefreshRestockScreen();
    ShowState();
    // Last, because the claim needs m_FinishRestocking, and clears it again along with the state
    // shown above.
    if (IsAutoRestockEnabled()) ClaimRestockedItem();
}

void RestockerObject::ClaimRestockedItem() {
    if (!m_FinishRestocking) return;
    SoundManager::GenericConfirm();
    // Cleared before the stock is added, so that a second call cannot add the same order again.
    m_FinishRestocking = false;
    m_RestockingTimePassed = 0;
    // The item list must survive this call: the loop below reads it, and so does the pop-up,
    // second by second, long after this method has returned.
    InventoryBase::ClaimRestockedItem(m_Index);
    Log::Message("Finish restock, add items to inventory");
    for (const ShelfStockItem& item : InventoryBase::GetRestockQueue(m_Index).itemList) {
        InventoryBase::AddStock(item.itemType, item.count);
    }

    // A pop-up that the vehicle still holds is used again; SetCaller starts it over from the first
    // entry.
    if (!m_RestockPopupUI) m_RestockPopupUI = RestockFinishPopupWorldUIManager::GetWorldUI();
    m_RestockPopupUI->UpdatePosition(GetNode().Position() + Vec3(0, m_Look->GetHeight(), 0));
    m_RestockPopupUI->SetCaller(*this);
    ShowState();
    CEventManager::QueueEvent(CEventPlayer_OnRestockFinish());
    m_RestockerObjectManager->OnCollectRestockedItem(*this);
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, 0);
}

void RestockerObject::ShowRestockTime() {
    Port<VehicleProgress>::Get().UpdateRestockTimePassed(m_Index, m_RestockingTimePassed, m_RestockingTime);
    m_PlacedObjectUI->UpdateRestockingTimer(m_RestockingTimePassed, m_RestockingTime);
}

void RestockerObject::RefreshRestockScreen() const {
    VehicleProgress& screen = Port<VehicleProgress>::Get();
    // The screen may be showing another vehicle, which this arrival does not concern.
    if (screen.GetCurrentSelectedShelfIndex() == m_Index) screen.EvaluateRestockingUI();
}

bool RestockerObject::IsAutoRestockEnabled() const { return CPlayerData::m_AutoRestockEnabledList.at(m_Index); }

// Goes by the queue's time, not by m_RestockingTimePassed: in the example of 58 out of 60 seconds,
// the price is for 2 seconds, though the vehicle has 5 left to drive.
int RestockerObject::GetRestockInstantCompleteGemCost() const {
    return InventoryBase::GetGemCostBasedOnTime(m_RestockingTime - InventoryBase::GetRestockQueue(m_Index).timePassed);
}

}  // namespace mg
