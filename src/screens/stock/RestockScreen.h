#pragma once

// Edits one vehicle's standing order, sends it out and collects what it brings. Shown or not, it also runs the
// automatic restock, which looks at the vehicles in turn. Deliveries are in RestockScreenDelivery.cpp.

#include "online/backend/CallJournal.h"
#include "screens/stock/RefillItemScreenBase.h"
#include "shop/ports/RestockOrders.h"
#include "shop/ports/VehicleProgress.h"

namespace mg {

class CostRow;
class RestockerObject;

class RestockScreen final : public RefillItemScreenBase, public RestockOrders, public VehicleProgress {
public:
    void OpenRestockScreen(int arrayIndex) override;
    void OnPressGoNextShelf(bool reverse) override;
    void OnPressGoShelfScreen();

    void OnPressStartRestocking();
    void StartRestocker(int restockerIndex, bool isAutoManager);
    void OnPressClaimRestockedItem();
    void OnPressUseGemInstantFinish();
    // A delivery finished for gems: the vehicle's index.
    static constexpr std::string_view kPaidFinish = "FinishDelivery";
    static void ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);
    static bool IsPaidFinishDue(const std::vector<int>& args);
    // The gem finish of any vehicle, without opening the screen.
    void WorldUIInstantGemFinishRestocking(int currentRestockerIndex) override;
    // Tests nothing but the coins, so no button leads here: the vehicle upgrade screen is the player's way.
    void OnPressStartUpgrade();

    // What the vehicles report.
    int GetCurrentSelectedShelfIndex() const override { return m_CurrentSelectedShelfIndex; }
    void EvaluateRestockingUI() override;
    void UpdateUpgradeTimePassed(int arrayIndex, float timePassed, float totalTime) override;
    void UpdateRestockTimePassed(int arrayIndex, float timePassed, float totalTime) override;
    void UpdateUpgradeTimeEnd(int arrayIndex);
    void UpdateRestockTimeEnd(int arrayIndex) { UpdateUpgradeTimeEnd(arrayIndex); }
    void OnRestockerUpgradeComplete(int arrayIndex, int level) override;

private:
    void Build() override;
    void BuildStatus(kit::Parent footer);
    void BuildActions(kit::Parent footer);
    void Update() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void OnItemAdded() override;
    void OnItemRemoved() override;
    void SetStockItemList() override;
    void UpdateCapacityAmount() override;
    int GetPlaceableItemAmount(EItemType) const override;
    bool CanAddItem(EItemType) const override { return IsAtHome(m_CurrentSelectedShelfIndex); }
    bool CanRemoveItem(EItemType) const override { return IsAtHome(m_CurrentSelectedShelfIndex); }
    void RefreshUI() override;
    void EvaluateTotalPotentialValue() override;
    void StoreAutoSwitch(bool isOn) override;
    ETutorialGoNextCondition FilledCondition() const override {
        return ETutorialGoNextCondition::RefillVehicleUntilMax;
    }

    // Neither out, nor back with goods that wait.
    static bool IsAtHome(int restockerIndex);
    RestockerObject& ShownVehicle() const;
    void ShowDeliveryDuration();
    void UpdateGemCostText();
    void StepAutoRestock();

    // The footer shows one of these three.
    Node* m_IdleGrp = nullptr;
    Node* m_RestockingGrp = nullptr;
    Node* m_UpgradingGrp = nullptr;
    UIText* m_RestockTimeText = nullptr;
    UIText* m_RestockStatusText = nullptr;
    kit::Bar* m_RestockingFillBar = nullptr;
    kit::Bar* m_UpgradingFillBar = nullptr;

    Node* m_RestockButton = nullptr;
    Node* m_CollectButton = nullptr;
    Node* m_InstantGemRestockButton = nullptr;
    CostRow* m_RestockCostRow = nullptr;
    CostRow* m_InstantGemRestockCostRow = nullptr;

    // The vehicle that the automatic restock looks at next.
    int m_CurrentRefillIndex = 0;
    int m_GemCost = 10000;
    float m_Timer = 0;
};

}  // namespace mg
