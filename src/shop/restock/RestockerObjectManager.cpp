/*
 * Keeps every vehicle in one slot-ordered list and sorts those with something to report into four
 * more: upgrading, restocking, upgraded and restocked. Nothing is timed until a load event has run
 * Init, and a scene change stops the clocks again until the next one. Each frame Update turns
 * boosted time into whole seconds and hands them to the vehicles, which report back through the
 * SetObject...State methods when a timer starts or ends. Those calls move a vehicle between lists
 * in the middle of a pass, so the passes run over copies. At most one vehicle is selected, and the
 * action bar is told of each selection.
 */
#include "shop/restock/RestockerObjectManager.h"

#include <algorithm>

#include "core/Port.h"
#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/ui/IndicatorManager.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/objects/UpgradeRules.h"
#include "shop/ports/VehicleActionBar.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/VehicleBays.h"

namespace mg {

namespace {

using Vehicles = RestockerObjectManager::Vehicles;

// The step of the first tutorial that introduces the bike.
constexpr int kTutorialBikeStep = 16;

// During the tutorial only slot 0 can be tapped. In the group with index 0 that also has to wait
// for subgroup 16; in any later group the subgroup no longer matters.
bool TutorialAllowsTap(int index) {
    return index == 0 &&
           (CPlayerData::m_TutorialIndex != 0 || CPlayerData::m_TutorialSubgroupIndex >= kTutorialBikeStep);
}

// False when it was listed already.
bool AddOnce(Vehicles& list, RestockerObject& vehicle) {
    if (std::ranges::count(list, &vehicle) > 0) return false;
    list.push_back(&vehicle);
    return true;
}

// At most one second a frame; the rest carries over.
bool TakeSecond(float& gathered, EMagicItem boost) {
    // With 0.7 gathered and a boosted step of 0.5 the sum is 1.2: one second is reported and 0.2
    // stays for the next frame.
    gathered += MagicItemManager::GetBoostedDelta(boost);
    if (gathered < 1) return false;
    gathered -= 1;
    return true;
}

// A copy, because a vehicle that finishes leaves its list.
Vehicles LastToFirst(const Vehicles& list) { return {list.rbegin(), list.rend()}; }

VehicleActionBar& ActionBar() { return Port<VehicleActionBar>::Get(); }

}  // namespace

void RestockerObjectManager::Build() {
    // A vehicle's place in the list is its slot, which GetRestocker and Init rely on, so the list
    // must keep this order.
    for (int slot = 0; slot < kVehicleBayCount; ++slot) {
        m_RestockerObjectList.push_back(&GetNode().Spawn<RestockerObject>(fmt::format("Vehicle_{}", slot)));
    }
}

void RestockerObjectManager::OnEnable() {
    CEventManager::AddListener(this, &RestockerObjectManager::CPlayer_OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &RestockerObjectManager::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &RestockerObjectManager::CPlayer_OnChangeScene);
}

void RestockerObjectManager::OnDisable() { CEventManager::RemoveListeners(this); }

void RestockerObjectManager::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    // Game data may have arrived first and run Init already; a second run here would only drop the
    // selection and rebuild the same vehicles.
    if (!m_FinishLoading) Init();
}

// Can run again on a live fleet. The selection and the lists go first, because each vehicle's own
// Init reports its running timers afresh, and AddOnce would take a stale entry for one already
// known.
void RestockerObjectManager::Init() {
    m_FinishLoading = true;
    if (m_CurrentSelectedRestocker) OnDeselectRestocker(true);
    for (Vehicles* list :
         {&m_UpgradingObjectList, &m_RestockingObjectList, &m_UpgradedObjectList, &m_RestockedObjectList}) {
        list->clear();
    }
    for (int slot = 0; slot < std::ssize(m_RestockerObjectList); ++slot) m_RestockerObjectList[slot]->Init(*this, slot);
}

void RestockerObjectManager::Update() {
    if (!m_FinishLoading) return;
    if (TakeSecond(m_Timer, EMagicItem::MIBuildTime)) {
        for (RestockerObject* vehicle : LastToFirst(m_UpgradingObjectList)) vehicle->AddUpgradeTimePassed(1);
    }
    if (TakeSecond(m_TimerRestock, EMagicItem::MIRestock)) {
        for (RestockerObject* vehicle : LastToFirst(m_RestockingObjectList)) vehicle->AddRestockingTimePassed(1);
    }
}

void RestockerObjectManager::EvaluateOfflineTimePassed(int timePassed) {
    Log::Message("UpgradingShelf EvaluateOfflineTimePassed m_UpgradingObjectList.Count {}",
                 m_UpgradingObjectList.size());
    // The boost's extra time is worked out once for the whole absence and added to the plain
    // seconds for each vehicle.
    const double extra = MagicItemManager::GetExtraOfflineBoostTimePassed(EMagicItem::MIBuildTime, timePassed);
    for (RestockerObject* vehicle : LastToFirst(m_UpgradingObjectList)) {
        vehicle->AddUpgradeTimePassed(ToInt(timePassed + extra));
        // If the time away finished the upgrade, the vehicle is no longer upgrading and this does
        // nothing; otherwise the notification gets the shorter time left.
        vehicle->EvaluatePushNotification();
    }
    Log::Message("UpgradingShelf EvaluateOfflineTimePassed m_RestockingObjectList.Count {}",
                 m_RestockingObjectList.size());
}

RestockerObject* RestockerObjectManager::GetRestockerWithHighestLevel(ERestockerType type) {
    RestockerObject* best = nullptr;
    for (RestockerObject* vehicle : GetRestockerList()) {
        // The comparison starts from 0 and is strict, so a locked vehicle never wins and levels 0,
        // 2, 2 give the first of the two at level 2.
        if (vehicle->m_Type == type && vehicle->m_Level > (best ? best->m_Level : 0)) best = vehicle;
    }
    return best;
}

void RestockerObjectManager::OnTouchRestocker(int index, bool deselectIfAlreadySelected) {
    if (!CPlayerData::m_HasFinishedTutorial) {
        if (!TutorialAllowsTap(index)) return;
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::SelectVehicleBike));
    }
    RestockerObject& vehicle = *GetRestocker(index);
    if (deselectIfAlreadySelected && GetCurrentSelectedRestockerObject() == &vehicle) {
        OnDeselectRestocker(true);
        SoundManager::GenericLightTap();
        return;
    }
    IndicatorManager::HideAllIndicator();
    // Must come before the new pointer is stored, or it would clear that one. The bar is left
    // alone because it gets the new vehicle just below.
    OnDeselectRestocker(false);
    Instance()->m_CurrentSelectedRestocker = &vehicle;
    vehicle.SetHighlightVis(true);
    ActionBar().OnSelectRestocker(vehicle);
    SoundManager::GenericPopTap();
}

void RestockerObjectManager::OnDeselectRestocker(bool updateUI) {
    // Nothing selected is fine: the highlight step is skipped, yet the bar is still told to close
    // when updateUI is set.
    if (RestockerObject* selected = std::exchange(Instance()->m_CurrentSelectedRestocker, nullptr)) {
        selected->SetHighlightVis(false);
    }
    if (updateUI) ActionBar().OnExitRestocker();
}

void RestockerObjectManager::SetObjectUpgradingState(RestockerObject& vehicle, bool isUpgrading) {
    if (!isUpgrading) {
        // A finished vehicle leaves the running list and joins the one for the report, where it
        // stays until ResetUpgradedObject.
        std::erase(m_UpgradingObjectList, &vehicle);
        m_UpgradedObjectList.push_back(&vehicle);
        ActionBar().OnEndRestockerUpgrade(vehicle);
    } else if (AddOnce(m_UpgradingObjectList, vehicle)) {
        ActionBar().OnStartRestockerUpgrade(vehicle);
    }
    AnnounceBuilderCount();
}

void RestockerObjectManager::SetObjectRestockingState(RestockerObject& vehicle, bool isRestocking,
                                                      bool finishRestocking) {
    if (!isRestocking) {
        std::erase(m_RestockingObjectList, &vehicle);
        // A delivery that ends without a finish, such as one that is reset, leaves the running
        // list but is not reported as returned. While isRestocking is true, finishRestocking is
        // ignored.
        if (finishRestocking) AddOnce(m_RestockedObjectList, vehicle);
        ActionBar().OnEndRestockingItem(vehicle);
    } else if (AddOnce(m_RestockingObjectList, vehicle)) {
        ActionBar().OnStartRestockingItem(vehicle);
    }
    AnnounceBuilderCount();
}

void RestockerObjectManager::OnCollectRestockedItem(RestockerObject& vehicle) {
    ActionBar().OnCollectRestockedItem(vehicle);
}

}  // namespace mg
