// The timer of a vehicle's unlock or upgrade, up to the level-up.

#include "core/Port.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/notifications/PushNotificationManager.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/UpgradeRules.h"
#include "shop/ports/VehicleProgress.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/restock/VehicleLook.h"

namespace mg {

// A second call during an upgrade is ignored, so the timer cannot be restarted. The flag and the
// inventory's record are set before any time is added, because AddUpgradeTimePassed returns at
// once for a vehicle that is not upgrading.
void RestockerObject::StartUpgrade() {
    if (m_IsUpgrading) return;
    m_IsUpgrading = true;
    m_UpgradeTimePassed = 0;
    InventoryBase::StartRestockerUpgrade(m_Index);
    m_RestockerObjectManager->SetObjectUpgradingState(*this, true);
    ShowState();
    // Shows the timer; a level that takes no time is reached here.
    AddUpgradeTimePassed(0);

    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::StartUnlockVehicle));
    // When the upgrade took no time it has finished above, and this schedules nothing.
    EvaluatePushNotification();
}

// Restores the timer without levelling up. An upgrade whose saved time has already run out, say 60
// of 60 seconds, finishes on the next AddUpgradeTimePassed, which comes from the manager's clock
// because the vehicle is listed again here.
void RestockerObject::LoadUpgradeTimePassed() {
    m_IsUpgrading = InventoryBase::IsRestockerUpgrading(m_Index);
    m_UpgradeTimePassed = m_IsUpgrading ? ToInt(InventoryBase::GetRestockerUpgradeTimePassed(m_Index)) : 0;
    m_PlacedObjectUI->UpdateUpgradeTimer(m_UpgradeTimePassed, m_UpgradeTime);
    ShowState();
    if (m_IsUpgrading) m_RestockerObjectManager->SetObjectUpgradingState(*this, true);
}

// The one way by which an upgrade advances, whether by a tick of 1, a long absence or the 0 from
// StartUpgrade. The inventory's count and the member grow by the same seconds, and reaching
// m_UpgradeTime leads to FinishUpgrade.
void RestockerObject::AddUpgradeTimePassed(int seconds) {
    if (!m_IsUpgrading || m_UpgradeTime < 0) return;
    InventoryBase::AddRestockerUpgradeTimePassed(m_Index, seconds);
    // Added as double, so that a long absence cannot overflow the int sum.
    m_UpgradeTimePassed = ToInt(static_cast<double>(m_UpgradeTimePassed) + seconds);
    ShowUpgradeTime();
    if (m_UpgradeTimePassed < m_UpgradeTime) return;

    Log::Message("{}", GetNode().Name());
    Log::Message("m_UpgradeTimePassed {}", m_UpgradeTimePassed);
    // The saved count has the last word.
    const int stored = ToInt(InventoryBase::GetRestockerUpgradeTimePassed(m_Index));
    // The member takes the saved count, and its old value is compared with it. At 60 of 60 with 60
    // saved the upgrade finishes; with 45 saved the member falls back to 45 and the timer runs on.
    if (std::exchange(m_UpgradeTimePassed, stored) == stored) FinishUpgrade();
}

void RestockerObject::ShowUpgradeTime() {
    Port<VehicleProgress>::Get().UpdateUpgradeTimePassed(m_Index, m_UpgradeTimePassed, m_UpgradeTime);
    m_PlacedObjectUI->UpdateUpgradeTimer(m_UpgradeTimePassed, m_UpgradeTime);
}

void RestockerObject::FinishUpgrade() {
    // Has to precede UpgradeLevel: the points come from the costs at the level being left, which
    // m_Level still holds here.
    EvaluateAddGlobalPoint();
    Log::Message("Finish upgrade");
    m_UpgradeTimePassed = 0;
    InventoryBase::StopRestockerUpgrade(m_Index);
    UpgradeLevel(1);
    m_IsUpgrading = false;
    // Takes the vehicle out of the list that the manager may be walking through, which is why that
    // loop uses a copy.
    m_RestockerObjectManager->SetObjectUpgradingState(*this, false);
    RefreshRestockScreen();
    // Comes after the level and the flag have changed, so that what is shown matches the finished
    // upgrade.
    ShowState();
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);

    m_Look->PlayAppearEffect();
    m_Look->Bounce();
    PlayUpgradeFinishedSound();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OnVehicleUnlocked));
    PushNotificationManager::CancelUpgradeTimePush(EnumName(m_Type), m_Index);
}

// Changes the saved level and the member by the same amount, so the two stay in step. The member
// changes before the game mode and the event are told, so both receive the new level: an unlock
// reports 1, not 0.
void RestockerObject::UpgradeLevel(int levelChange) {
    InventoryBase::UpgradeRestockerLevel(levelChange, m_Index);
    m_Level += levelChange;
    ShopGameMode::OnRestockerUpgradeComplete(m_Index, m_Level);
    RefreshShelfData();
    CEventManager::QueueEvent(CEventPlayer_OnRestockerLevelUp(m_Level, m_Index));
}

void RestockerObject::EvaluateAddGlobalPoint() const {
    CPlayerData::AddGlobalPointCache(UpgradePoints(m_RestockerData->GetUpgradeMoneyCost(m_Level), m_UpgradeTime,
                                                   m_RestockerData->GetUpgradeFameCost(m_Level)));
}

void RestockerObject::EvaluatePushNotification() const {
    // Lets callers ask without checking first, also right after an upgrade that may have finished.
    if (!m_IsUpgrading) return;
    PushNotificationManager::PushNotiUpgradeTime(GetUpgradeTimeLeft(), EnumName(m_Type), m_RestockerData->GetName(),
                                                 m_Index, m_Level);
}

int RestockerObject::GetInstantCompleteGemCost() const {
    // Priced from the saved count rather than the member: a 300-second upgrade with 120 saved
    // costs what 180 seconds cost.
    return InventoryBase::GetGemCostBasedOnTime(m_UpgradeTime - InventoryBase::GetRestockerUpgradeTimePassed(m_Index));
}

}  // namespace mg
