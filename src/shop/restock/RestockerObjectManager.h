#pragma once

// The fleet: makes a vehicle for each bay, restores them from player state, runs their timers in whole seconds, and
// keeps the selection and the lists that the time-away report reads.

#include <vector>

#include "core/content/ShopEnums.h"
#include "core/content/ports/LiveVehicles.h"
#include "core/events/CSingleton.h"
#include "core/ports/TimeAwayReceiver.h"

namespace mg {

struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_ChangeScene;
struct CEventPlayer_GameDataFinishLoaded;
class RestockerObject;

class RestockerObjectManager : public CSingleton<RestockerObjectManager>, public LiveVehicles, public VehicleTimeAway {
public:
    using Vehicles = std::vector<RestockerObject*>;

    static RestockerObject* GetRestocker(int index) { return GetRestockerList().at(index); }
    static const Vehicles& GetRestockerList() { return Instance()->m_RestockerObjectList; }
    // In the order in which they started.
    static const Vehicles& GetUpgradingObjectList() { return Instance()->m_UpgradingObjectList; }
    // Those that finished an upgrade, and those that came back, since the last reset.
    static const Vehicles& GetUpgradedRestockerList() { return Instance()->m_UpgradedObjectList; }
    static const Vehicles& GetRestockedRestockerList() { return Instance()->m_RestockedObjectList; }
    // The first of equals; none when no vehicle of the type is unlocked.
    static RestockerObject* GetRestockerWithHighestLevel(ERestockerType type);

    static RestockerObject* GetCurrentSelectedRestockerObject() { return Instance()->m_CurrentSelectedRestocker; }
    static void OnTouchRestocker(int index, bool deselectIfAlreadySelected);
    static void ForceSelectRestocker(int index) { OnTouchRestocker(index, false); }
    static void OnDeselectRestocker(bool updateUI);

    // Rebuilds every vehicle from player state.
    void Init();
    int GetCurrentUpgradingObjectCount() const override { return static_cast<int>(m_UpgradingObjectList.size()); }
    // Upgrades only: the time-away report advances the deliveries.
    void EvaluateOfflineTimePassed(int timePassed) override;
    void ResetUpgradedObject() override { m_UpgradedObjectList.clear(); }
    void ResetRestockedObject() override { m_RestockedObjectList.clear(); }

    // What the vehicles report.
    void SetObjectUpgradingState(RestockerObject& vehicle, bool isUpgrading);
    void SetObjectRestockingState(RestockerObject& vehicle, bool isRestocking, bool finishRestocking);
    void OnCollectRestockedItem(RestockerObject& vehicle);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { Init(); }
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&);
    // Player state may already be another save's, which the old timers must not touch.
    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene&) { m_FinishLoading = false; }

    bool m_FinishLoading = false;
    float m_Timer = 0;
    float m_TimerRestock = 0;
    RestockerObject* m_CurrentSelectedRestocker = nullptr;
    Vehicles m_RestockerObjectList;
    Vehicles m_UpgradingObjectList;
    Vehicles m_RestockingObjectList;
    Vehicles m_UpgradedObjectList;
    Vehicles m_RestockedObjectList;
};

}  // namespace mg
