#pragma once

// One delivery vehicle: its level, the timer of its unlock or upgrade, and its round of driving off, coming back and
// being unloaded. Its saved state is the vehicle slot of the same index.

#include "core/content/ShopEnums.h"
#include "engine/scene/Component.h"

namespace mg {

class BoxCollider;
class PlacedObjectWorldUI;
struct RestockerData;
class RestockerObjectManager;
class RestockFinishPopupUI;
class VehicleLook;

class RestockerObject : public Component {
public:
    // Takes the slot's saved state, and forgets whatever it showed before.
    void Init(RestockerObjectManager& manager, int index);
    void LoadLevel(int level);
    void RefreshShelfData();
    // A tap: collects a delivery that waits, or else selects or deselects the vehicle.
    void OnRaycastHit();
    void SetHighlightVis(bool isVisible);

    // Deliveries.
    void StartRestock();
    void AddRestockingTimePassed(int seconds);
    void LoadRestockTimePassed();
    // Parks the vehicle with no delivery under way or waiting. Its standing order stays.
    void ResetRestock();
    void ClaimRestockedItem();
    void RestockPopupUIEnded() { m_RestockPopupUI = nullptr; }
    bool IsAutoRestockEnabled() const;
    int GetRestockInstantCompleteGemCost() const;

    // The unlock, which is the upgrade from level 0, and later upgrades.
    void StartUpgrade();
    void AddUpgradeTimePassed(int seconds);
    void LoadUpgradeTimePassed();
    void UpgradeLevel(int levelChange);
    void EvaluateAddGlobalPoint() const;
    void EvaluatePushNotification() const;
    int GetInstantCompleteGemCost() const;

    int GetIndex() const { return m_Index; }
    int GetLevel() const { return m_Level; }
    bool IsMaxLevel() const { return m_Level >= m_MaxLevel; }
    ERestockerType GetRestockerType() const { return m_Type; }
    const RestockerData* GetRestockerData() const { return m_RestockerData; }
    bool IsUpgrading() const { return m_IsUpgrading; }
    float GetUpgradeTime() const { return m_UpgradeTime; }
    float GetUpgradeTimePassed() const { return m_UpgradeTimePassed; }
    int GetUpgradeTimeLeft() const { return m_UpgradeTime - m_UpgradeTimePassed; }
    bool IsRestocking() const { return m_IsRestocking; }
    bool FinishRestocking() const { return m_FinishRestocking; }
    float GetRestockingTime() const { return m_RestockingTime; }
    float GetRestockingTimePassed() const { return m_RestockingTimePassed; }

    // For others to read.
    int m_Index = 0;
    ERestockerType m_Type = ERestockerType::None;
    const RestockerData* m_RestockerData = nullptr;
    // 0 is locked.
    int m_Level = 0;
    int m_MaxLevel = 0;
    bool m_IsUpgrading = false;
    int m_UpgradeTime = 0;
    int m_UpgradeTimePassed = 0;
    bool m_IsRestocking = false;
    // Back, with a delivery that waits to be collected.
    bool m_FinishRestocking = false;
    int m_RestockingTime = 0;
    int m_RestockingTimePassed = 0;
    // The middle of its bay, also while it is away.
    Node* m_CenterPivot = nullptr;

private:
    void Build() override;
    void OnDestroy() override;
    void MoveIntoBay();
    void TurnBackWhenDue();
    void Arrive();
    void FinishUpgrade();
    void ShowRestockTime();
    void ShowUpgradeTime();
    void ShowState();
    void RefreshRestockScreen() const;

    RestockerObjectManager* m_RestockerObjectManager = nullptr;
    bool m_IsVehicleComingBack = false;
    VehicleLook* m_Look = nullptr;
    BoxCollider* m_BodyCollider = nullptr;
    BoxCollider* m_BayCollider = nullptr;
    BoxCollider* m_SignCollider = nullptr;
    Handle<PlacedObjectWorldUI> m_PlacedObjectUI;
    Handle<RestockFinishPopupUI> m_RestockPopupUI;
};

}  // namespace mg
