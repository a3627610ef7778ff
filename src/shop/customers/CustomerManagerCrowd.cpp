// The crowd as a whole: frozen while the layout changes, and let in afresh after that or after time away.

#include <algorithm>

#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "shop/customers/Customer.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Editing costs a few customers, so that it cannot be used to get fresh budgets for free.
int CountAfterEditing(int count) {
    constexpr float kShareLost = 0.03f;
    constexpr int kMostLost = 50;
    const int kept = count - Clamp(CeilToInt(static_cast<float>(count) * kShareLost), 1, kMostLost);
    return kept > 0 ? kept : Random::Range(0, Clamp(count, 3, 10));
}

// The crowd thins with the time away, and more slowly for a new player.
int TypicalCountAfter(int secondsAway, int countOnClose) {
    constexpr float kSecondsPerLeaver = 300;
    constexpr int kVeteranDays = 8;
    const int leavers = RoundToInt(static_cast<float>(secondsAway) / kSecondsPerLeaver) + 1;
    if (GameInstance::m_PlayerAge < kVeteranDays) return Clamp(SaturatingSum(countOnClose, -(leavers / 2)), 10, 40);
    return Clamp(SaturatingSum(countOnClose, -leavers), Random::Range(2, 6), 30);
}

// However long the absence, the tap booster keeps this many in the shop.
int LeastCountAfterTimeAway() {
    constexpr float kPowerPerCustomer = 0.2f;
    const float power = PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseTapPower);
    return Clamp(RoundToInt(power / kPowerPerCustomer), 1, 30);
}

}  // namespace

bool CustomerManager::IsEditModePause() { return Instance()->m_IsPausing; }

void CustomerManager::OnEditModeEnter() {
    if (std::exchange(m_IsPausing, true)) return;
    m_LastTotalCustomerCount = CountAfterEditing(m_TotalCurrentCustomerCount);
    for (Customer* customer : m_CustomerList) customer->SetUpdatePause(true);
}

void CustomerManager::OnEditModeExit() {
    if (m_IsPausing) RefillShop(m_LastTotalCustomerCount);
}

void CustomerManager::EvaluateOfflineTimePassed(int timePassed) {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    const int countOnClose = CPlayerData::m_CustomerCountOnClose;
    Log::Message("CPlayerData.m_CustomerCountOnClose {}", countOnClose);

    const int typical = TypicalCountAfter(timePassed, countOnClose);
    const int least = LeastCountAfterTimeAway();
    const int drawn = Random::Range(typical / 2 + 1, typical + 3);
    const int count = drawn < least ? least : std::min(drawn, countOnClose);
    RefillShop(count);
    Log::Message("StartSpawnCustomer based on last customer count {}", count);
}

void CustomerManager::RefillShop(int count) {
    // Under the pause nobody takes the vehicle.
    m_IsPausing = true;
    m_CustomerBoostedList.clear();
    for (Customer* customer : m_CustomerList) {
        customer->GetNode().SetActive(false);
        customer->SetUpdatePause(false);
    }
    UpdateCustomerCount(-m_TotalCurrentCustomerCount);
    for (int i = 0; i < count; ++i) CustomerEnterShop();
    for (Customer* customer : m_CustomerList) {
        if (customer->GetNode().IsActiveSelf()) customer->SetRandomCurrentCoordIndex();
    }
    m_IsPausing = false;
}

}  // namespace mg
