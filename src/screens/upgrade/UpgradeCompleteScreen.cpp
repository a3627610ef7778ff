/*
 * Collects level-ups and gained items from events into four queues and shows them one by one on a
 * single tile. Nothing is queued until StartGathering has run, after the tutorial or the offline
 * report. From then on Update waits for an idle shop and calls ShowScreen, which takes one notice
 * off a queue. Each press of OK either shows the next notice or closes the screen and releases the
 * shop.
 */
#include "screens/upgrade/UpgradeCompleteScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Motion.h"
#include "screens/upgrade/EarlySupportRewardScreen.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kIdleSeconds = 0.1f;

// Tested every frame while a notice waits, so a notice that arrives in edit mode or during a room
// unlock stays queued until that is over.
bool IsShopIdle() {
    return GameInstance::m_CanDragMainMenuSlider && !PlaceObjectManager::IsInEditMode() &&
           !GameInstance::m_UnlockShopRoomMode && CPlayerData::m_HasFinishedTutorial;
}

// Hands the oldest notice to the given method of the tile and drops it. False means that the queue
// was empty, which lets the caller chain queues with ||.
template <class Notices, class Subject>
bool ShowFirst(Notices& notices, GenericObjectDisplayUI& tile, void (GenericObjectDisplayUI::*show)(Subject, int)) {
    if (notices.empty()) return false;
    (tile.*show)(notices.front().first, notices.front().second);
    notices.pop_front();
    return true;
}

}  // namespace

// Listening lasts only as long as the component is enabled; events sent while it is disabled are
// not caught up on.
void UpgradeCompleteScreen::OnEnable() {
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnTutorialFinished);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnCloseOfflineReportScreen);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnAccountInfo);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnShelfLevelUp);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnRestockerLevelUp);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::OnItemLevelUp);
    CEventManager::AddListener(this, &UpgradeCompleteScreen::ShowStockItemGained);
}

void UpgradeCompleteScreen::OnDisable() { CEventManager::RemoveListeners(this); }

// What finished before now has been told by the time-away report or by the tutorial.
void UpgradeCompleteScreen::StartGathering() {
    // Opens the gate that Gather and ShowStockItemGained test. It stays open, and a second call
    // merely empties the queues again.
    m_ClosedOfflineReportScreen = true;
    m_Timer = 0;
    m_PlacedObjList.clear();
    m_RestockerList.clear();
    m_ItemList.clear();
    m_GainedItemList.clear();
    m_EarlySupportRewardScreen.CheckOpenEarlySupportScreen();
}

// The account may come in after a report that had nothing to show was put aside.
void UpgradeCompleteScreen::OnAccountInfo(const CBackendEvent_GetAccountInfoSuccess&) {
    if (m_ClosedOfflineReportScreen) m_EarlySupportRewardScreen.CheckOpenEarlySupportScreen();
}

// Keeps one entry for each subject, with the latest level and its first place in the queue: a kind
// queued at level 3 that then reaches 4 gives one notice, for 4. Placed objects are queued by
// kind, so two of the same kind share an entry.
template <class Subject>
void UpgradeCompleteScreen::Gather(Notices<Subject>& notices, Subject subject, int level) {
    if (!m_ClosedOfflineReportScreen) return;
    const auto queued = std::ranges::find(notices, subject, &std::pair<Subject, int>::first);
    if (queued == notices.end()) {
        notices.emplace_back(subject, level);
    } else {
        queued->second = level;
    }
}

void UpgradeCompleteScreen::OnShelfLevelUp(const CEventPlayer_OnShelfLevelUp& event) {
    // It may have been put away since the record was queued.
    if (event.m_Index >= std::ssize(PlaceObjectManager::GetPlacedObjectList())) return;
    const PlacedObjectDisplay* object = PlaceObjectManager::GetPlacedObject(event.m_Index);
    // The selected object gets no notice, nor does the selected vehicle below.
    if (object == PlaceObjectManager::GetCurrentSelectedPlacedObject()) return;
    const EPlacedObjectIndex kind = object->GetPlacedObjectIndex();
    // Upgrade times are stored under the level that is left, so the wait for reaching level 3 is
    // found at 2. A level that took no time is not announced.
    const bool tookTime = InventoryBase::GetShelfData(kind)->GetUpgradeTime(event.m_NewLevel - 1) > 0;
    if (kind != EPlacedObjectIndex::MainCounter && tookTime) Gather(m_PlacedObjList, kind, event.m_NewLevel);
}

void UpgradeCompleteScreen::OnRestockerLevelUp(const CEventPlayer_OnRestockerLevelUp& event) {
    const RestockerObject* vehicle = RestockerObjectManager::GetRestocker(event.m_Index);
    if (vehicle == RestockerObjectManager::GetCurrentSelectedRestockerObject()) return;
    const ERestockerType type = vehicle->GetRestockerType();
    if (InventoryBase::GetRestockerData(type)->GetUpgradeTime(event.m_NewLevel - 1) > 0) {
        Gather(m_RestockerList, type, event.m_NewLevel);
    }
}

void UpgradeCompleteScreen::OnItemLevelUp(const CEventPlayer_OnItemLevelUp& event) {
    Gather(m_ItemList, event.m_ItemType, event.m_Level);
}

void UpgradeCompleteScreen::ShowStockItemGained(const CEventPlayer_ShowStockItemGained& event) {
    // Gains are not merged: the same item gained twice gives two notices, each with its own
    // amount.
    if (m_ClosedOfflineReportScreen) m_GainedItemList.emplace_back(event.m_ItemType, event.m_Amount);
}

bool UpgradeCompleteScreen::HasNotice() const {
    return !m_PlacedObjList.empty() || !m_RestockerList.empty() || !m_ItemList.empty() || !m_GainedItemList.empty();
}

void UpgradeCompleteScreen::Update() {
    if (m_IsScreenOpen || !HasNotice()) return;
    // Time counts only while a notice waits and the screen is closed, and one busy frame sets it
    // back to 0. Starting from 0, frames of 0.04 s give 0.04, 0.08 and 0.12, so the third one
    // opens the screen.
    m_Timer = IsShopIdle() ? m_Timer + Time::Delta() : 0;
    if (m_Timer >= kIdleSeconds) ShowScreen();
}

// Also called with the screen already open, to move on to the next notice. Take can therefore run
// several times before the one Release in OnPressCloseScreen.
void UpgradeCompleteScreen::ShowScreen() {
    m_IsScreenOpen = true;
    m_Hold.Take();
    m_ScreenGroup->SetActive(true);
    m_Anim->Restart();

    using Tile = GenericObjectDisplayUI;
    Tile& tile = *m_UnlockedBuildingDisplayUI;
    // The || stops at the first queue that had something, so one call uses up one notice. Objects
    // come before vehicles, vehicles before items, and gains wait until no level-up is left.
    const bool isLevelUp = ShowFirst(m_PlacedObjList, tile, &Tile::ShowPlacedObjectUpgraded) ||
                           ShowFirst(m_RestockerList, tile, &Tile::ShowRestockerUpgraded) ||
                           ShowFirst(m_ItemList, tile, &Tile::ShowItemUpgrade);
    if (!isLevelUp && ShowFirst(m_GainedItemList, tile, &Tile::ShowItemRestocked)) SoundManager::GenericMenuOpen();
    tile.ShowTick();
}

void UpgradeCompleteScreen::OnPressCloseScreen() {
    SoundManager::GenericConfirm();
    // With more to tell, the screen stays open and keeps its hold on the shop.
    if (HasNotice()) return ShowScreen();
    m_IsScreenOpen = false;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuClose(1.2f);
    m_ScreenGroup->SetActive(false);
}

}  // namespace mg
