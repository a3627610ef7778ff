#pragma once

// Brings customers into the shop: by a timer, which the attract button hurries, and by the busload during a boost.
// It holds them still while the player edits the layout, and books what they buy.

#include <deque>
#include <vector>

#include "core/content/CustomerProfile.h"
#include "core/events/CSingleton.h"
#include "core/ports/TimeAwayReceiver.h"
#include "engine/base/Random.h"
#include "shop/customers/RisingChime.h"

namespace mg {

class AttractPanel;
class BoostVehicle;
class Customer;
struct CBackendEvent_FinishBackendDataLoading;
struct CEventPlayer_OnShopRoomUnlocked;

// Draws customers as GenerateRandomCustomerProfile does, without copying a profile for each, from what stands when it
// is made: the content's rows, the boosters and the tutorial. Time away draws all of its customers from one.
class CustomerDraw {
public:
    CustomerDraw();
    // The content's row of the customer's kind; the budget goes into `maxMoney`.
    const CustomerProfile& Next(BigNumberValue& maxMoney) const;

private:
    // Chances are counted in hundredths of a percent.
    static constexpr int kStepsPerPercent = 100;
    using Chance = Generator::AtMost<100 * kStepsPerPercent>;
    struct Budget {
        BigNumberValue low, high;
    };

    const std::vector<CustomerProfile>* m_Rows;
    // For each row, its chance as a bound on the draw, and the bounds of its budget in one notation, as each draw
    // aligns them.
    std::vector<Chance> m_Chances;
    std::vector<Budget> m_Budgets;
    BigNumberValue m_SpendBonus;
    bool m_HasAllowance;
};

class CustomerManager : public CSingleton<CustomerManager>, public CustomerTimeAway {
public:
    void Init();
    void EvaluateMaxCustomerCount();
    void UpdateCustomerCount(int addAmount);
    void CustomerEnterShop();
    void AddCustomerPrefab();
    int GetCustomerCount() const { return m_TotalCurrentCustomerCount; }
    // The whole pool; those in the shop are active.
    const std::vector<Customer*>& GetCustomerList() const { return m_CustomerList; }

    void OnPressMarketingCallButton();
    void OnPressMegaBlastButton();
    void StartBoostCustomerCount(float maxTime);
    // The tutorial's busload.
    void BulkSpawnCustomer();
    // While held nobody comes in, and those inside only look: the tutorial keeps its shelves stocked while the player
    // is busy elsewhere.
    void HoldCustomers(bool isHeld) { m_IsHeld = isHeld; }
    bool AreHeld() const { return m_IsHeld; }
    void BoostVehicleExitScreen();
    void DebugIncreaseCustomerMax();

    static bool IsEditModePause();
    void OnEditModeEnter();
    // Lets a slightly smaller crowd in again, on paths that suit the new layout.
    void OnEditModeExit();
    void EvaluateOfflineTimePassed(int timePassed) override;

    void CustomerBuy(Customer& customer, int shelfArrayIndex, EItemType itemType, int amount);
    void CustomerBuyCard(Customer& customer, int cardDisplayIndex);
    static CustomerProfile GenerateRandomCustomerProfile();

    // Set by the scene.
    AttractPanel* m_Panel = nullptr;

    // Seconds between customers. The live shop goes by the maximum; time away draws from all three.
    float m_TimePerCustomerMin = 0, m_TimePerCustomerMax = 0, m_TimePerCustomerOfflineMax = 0;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) { Init(); }
    void CPlayer_OnShopRoomUnlocked(const CEventPlayer_OnShopRoomUnlocked&) { EvaluateMaxCustomerCount(); }

    bool IsFull() const { return m_TotalCurrentCustomerCount >= m_CustomerCountMax; }
    void StepSpawnTimer();
    void OfferMegaBlast();
    void Admit(Customer& customer);
    void RefillShop(int count);

    void BeginBoost(float seconds);
    void StepBoost();
    void ReleasePassengers();
    Routine SpawnCustomer();
    Routine HideMegablastBtnDelayed();
    Routine BoostVehicleGoToShopFront();
    Routine DelayHideBoostVehicle();

    bool m_FinishLoading = false;
    bool m_IsPausing = false;
    bool m_IsHeld = false;
    Node* m_CustomerParentGrp = nullptr;
    std::vector<Customer*> m_CustomerList;
    int m_TotalCurrentCustomerCount = 0;
    // How many come back when the pause ends.
    int m_LastTotalCustomerCount = 0;
    int m_CustomerCountMax = 50, m_CustomerCountMaxBase = 0, m_CustomerCountMaxAddPerRoom = 0;

    float m_Timer = 0, m_TimePerCustomer = 0, m_MinimumTimePerCustomer = 0;
    float m_TimePerCustomerMinDefault = 0, m_TimePerCustomerMaxDefault = 0;
    int m_SpawnedCustomerCount = 0;
    RisingChime m_SpawnChime{"SFX_Gift", 20};
    RisingChime m_SaleChime{"SFX_CustomerBuy", 10};

    bool m_IsCustomerBoosting = false;
    float m_CustomerBoostingTimer = 0, m_CustomerBoostingTime = 0;
    BoostVehicle* m_BoostVehicle = nullptr;
    // Those who wait in the vehicle.
    std::deque<Customer*> m_CustomerBoostedList;
    bool m_IsBoostVehicleStarted = false, m_IsBoostVehicleArrived = false;
    float m_BoostVehicleArrivedTimer = 0;
};

}  // namespace mg
