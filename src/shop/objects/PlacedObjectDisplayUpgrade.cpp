// The timer of a build or upgrade, up to the level-up.

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/anim/Animation.h"
#include "online/notifications/PushNotificationManager.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/objects/UpgradeRules.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

namespace {

// A quarter for each cell of the average side, kept between 0.5 and 2: a 4 by 2 object gets 0.75,
// a 1 by 1 object is raised to 0.5.
float EffectScale(Int2 size) { return Clamp(RoundToInt((size.x + size.y) * 0.5f) * 0.25f, 0.5f, 2.f); }

}  // namespace

void PlacedObjectDisplay::StartShelfUpgrade() {
    if (m_IsShelfUpgrading) return;
    // The flag and the saved record must be set before AddUpgradeTimePassed below, which does
    // nothing without the flag and checks its count against the record.
    m_IsShelfUpgrading = true;
    m_UpgradeTimePassed = 0;
    InventoryBase::StartShelfUpgrade(m_Index);
    PlaceObjectManager::Instance()->SetObjectUpgradingState(*this, true);
    ShowUpgradeTimer();
    // A level that takes no time is reached here.
    AddUpgradeTimePassed(0);

    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);
    SoundManager::PlayAudio("SFX_PercStarJingle1", 0.5f);
    ShowUpgradingModel(true);
    m_Anim->Replay();
    EvaluatePushNotification();
}

void PlacedObjectDisplay::LoadUpgradeTimePassed() {
    m_IsShelfUpgrading = InventoryBase::IsShelfUpgrading(m_Index);
    if (!m_IsShelfUpgrading) return;
    // Only restores the state. A count that is already due is not finished here but by a later
    // AddUpgradeTimePassed.
    m_UpgradeTimePassed = ToInt(InventoryBase::GetShelfUpgradeTimePassed(m_Index));
    ShowUpgradeTimer();
    ShowUpgradingModel(true);
    PlaceObjectManager::Instance()->SetObjectUpgradingState(*this, true);
}

// Also switches the label to its timer group, so each call brings the timer back if another group
// was showing.
void PlacedObjectDisplay::ShowUpgradeTimer() {
    if (!m_PlacedObjectUI) return;
    m_PlacedObjectUI->UpdateUpgradeTimer(m_UpgradeTimePassed, m_UpgradeTime);
    m_PlacedObjectUI->OnStartUpgrade();
}

void PlacedObjectDisplay::AddUpgradeTimePassed(int seconds) {
    // A negative upgrade time, the initial value, means that there is no time to reach.
    if (!m_IsShelfUpgrading || m_UpgradeTime < 0) return;
    InventoryBase::AddShelfUpgradeTimePassed(m_Index, seconds);
    // Added as doubles, because the sum of two large ints could overflow.
    m_UpgradeTimePassed = ToInt(static_cast<double>(m_UpgradeTimePassed) + seconds);
    ShowUpgradeTimer();
    if (m_UpgradeTimePassed < m_UpgradeTime) return;

    // The saved count has the last word.
    const int stored = ToInt(InventoryBase::GetShelfUpgradeTimePassed(m_Index));
    // The count takes the stored value in any case, and the upgrade finishes only if both agreed.
    // With 60 needed, 60 counted and 58 stored, it falls back to 58 and runs on. During a drag a
    // due count stays due, so the first call after the drag finishes it, even with 0 seconds.
    if (std::exchange(m_UpgradeTimePassed, stored) == stored && !m_IsDragging) FinishUpgrade();
}

void PlacedObjectDisplay::FinishUpgrade() {
    PlaceObjectManager& manager = *PlaceObjectManager::Instance();
    // Must come before UpgradeShelfLevel, because the points follow from the costs of the level
    // that is being left.
    EvaluateAddGlobalPoint();
    m_UpgradeTimePassed = 0;
    InventoryBase::StopShelfUpgrade(m_Index);
    UpgradeShelfLevel(1);
    m_IsShelfUpgrading = false;
    manager.SetObjectUpgradingState(*this, false);
    if (m_PlacedObjectUI) m_PlacedObjectUI->OnEndUpgrade();
    GameInstance::SetIsSaveDataDirtySyncToCloud(true, 1, m_UpgradeTime);

    ShowUpgradingModel(false);
    manager.OnShelfUpgradeFinished(*this);
    PlaceObjectManager::ShowLevelUpVFX(*m_CenterPivot, 0, EffectScale(m_BuildingSize));
    PlayUpgradeFinishedSound();
    m_Anim->Replay();
    AnnounceFinishedBuild();
    // Uses the same name and index as EvaluatePushNotification, so that a finished upgrade leaves
    // no push waiting.
    PushNotificationManager::CancelUpgradeTimePush(EnumName(m_ObjectIndex), m_Index);
}

void PlacedObjectDisplay::AnnounceFinishedBuild() const {
    using enum EPlacedObjectIndex;
    if (m_ObjectIndex == SmallShelf || m_ObjectIndex == SmallTable) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OnShelfCreated));
    } else if (m_ObjectIndex == Builder) {
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OnBuilderCreated));
        AnnounceBuilderCount();
    }
}

void PlacedObjectDisplay::UpgradeShelfLevel(int levelChange) {
    InventoryBase::UpgradeShelfLevel(levelChange, m_Index, m_ObjectIndex);
    // Raised before the refreshes below, which look up boost and capacity by level.
    m_Level += levelChange;
    if (!IgnoreObjectWorldUI()) {
        // A new level can change a booster's range and power, so its shelves are worked out again.
        EvaluateBoosterGiver();
        // This empties the main text, so the two capacity updates must follow it to fill the label
        // again.
        if (m_PlacedObjectUI) m_PlacedObjectUI->UpdateLevelText(m_Level);
        RefreshShelfData();
        UpdateCapacityUI();
        UpdateCardDisplayCapacityUI();
        ShopGameMode::OnShelfUpgradeComplete(m_Index, m_Level);
    }
    if (m_ObjectIndex == EPlacedObjectIndex::MainCounter) {
        CEventManager::QueueEvent(CEventPlayer_OnMainCounterLevelUp(m_Level));
    }
    CEventManager::QueueEvent(CEventPlayer_OnShelfLevelUp(m_Level, m_Index));
}

void PlacedObjectDisplay::EvaluateAddGlobalPoint() const {
    // Decorations earn no points.
    if (m_CurrentPlacedObjectType == EPlacedObjectType::Deco) return;
    CPlayerData::AddGlobalPointCache(UpgradePoints(m_ShelfData->GetUpgradeMoneyCost(m_Level), m_UpgradeTime,
                                                   m_ShelfData->GetUpgradeFameCost(m_Level)));
}

void PlacedObjectDisplay::EvaluatePushNotification() const {
    // An upgrade that takes no time is already over when StartShelfUpgrade gets here, so no push
    // is booked for it.
    if (!m_IsShelfUpgrading) return;
    PushNotificationManager::PushNotiUpgradeTime(GetUpgradeTimeLeft(), EnumName(m_ObjectIndex), m_ShelfData->GetName(),
                                                 m_Index, m_Level);
}

int PlacedObjectDisplay::GetInstantCompleteGemCost() const {
    // Takes the passed time from the saved record, not from the member: with 3600 seconds needed
    // and 600 stored, the price is for 3000.
    return InventoryBase::GetGemCostBasedOnTime(m_ShelfData->GetUpgradeTime(m_Level) -
                                                InventoryBase::GetShelfUpgradeTimePassed(m_Index));
}

}  // namespace mg
