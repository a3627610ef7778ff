// The customer boost and its vehicle, and the mega blast that starts one.

#include "core/audio/SoundManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "shop/customers/AttractPanel.h"
#include "shop/customers/BoostVehicle.h"
#include "shop/customers/Customer.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

constexpr int kSpawnsBeforeMegaBlast = 5;
constexpr float kMegaBlastSeconds = 7.5f, kMegaBlastWaveSeconds = 1.25f;
constexpr int kBulkCount = 20;
constexpr float kBulkSeconds = 10, kBulkWaitStep = 0.01f;
constexpr float kSecondsPerPassenger = 1;
constexpr float kDoorClosingSeconds = 1;

}  // namespace

// Counts rounds of the spawn timer, whether or not a customer got in, and only those outside a
// boost, online and before the first blast. The fifth such round shows the button.
void CustomerManager::OfferMegaBlast() {
    if (!CPlayerData::m_HasFinishedTutorial || CPlayerData::m_MegaBlastCount != 0) return;
    if (m_IsCustomerBoosting || !GameInstance::m_IsOnline) return;
    if (++m_SpawnedCustomerCount >= kSpawnsBeforeMegaBlast) m_Panel->m_MegaBlastBtn->SetActive(true);
}

void CustomerManager::OnPressMegaBlastButton() {
    // The count bars a further blast only while the game is online.
    if (!m_FinishLoading || (CPlayerData::m_MegaBlastCount >= 1 && GameInstance::m_IsOnline)) return;
    SoundManager::PlayAudio("SFX_LevelUp", 1, 1);
    StartRoutine(HideMegablastBtnDelayed());
    BackendLogin::Server_AddMegablastCount();
    // Raised here at once, which also stops OfferMegaBlast from bringing the button back.
    CPlayerData::m_MegaBlastCount = SaturatingSum(CPlayerData::m_MegaBlastCount, 1);
    StartBoostCustomerCount(kMegaBlastSeconds);
    PlaceObjectManager::SetDontAllowTap();
}

Routine CustomerManager::HideMegablastBtnDelayed() {
    m_Panel->PlayMegaBlastWave();
    co_await Seconds(kMegaBlastWaveSeconds);
    m_Panel->m_MegaBlastBtn->SetActive(false);
}

void CustomerManager::StartBoostCustomerCount(float maxTime) {
    // Fills the timer so that its next step calls CustomerEnterShop, which picks up the shorter
    // interval set below. Otherwise the boost would first sit out the rest of the old interval.
    m_Timer = m_TimePerCustomer;
    m_TimePerCustomerMin = 0;
    m_TimePerCustomerMax = m_MinimumTimePerCustomer;
    BeginBoost(maxTime);
}

// Leaves the timer's interval alone; the extra customers come from SpawnCustomer. The boost begins
// first so that they ride the vehicle.
void CustomerManager::BulkSpawnCustomer() {
    BeginBoost(kBulkSeconds);
    StartRoutine(SpawnCustomer());
}

Routine CustomerManager::SpawnCustomer() {
    for (int i = 0; i < kBulkCount; ++i) {
        // The waits grow by 0.01 s each, from 0 to 0.19 s, which adds up to about 1.9 s for all
        // twenty and so ends well within the 10 s boost.
        co_await Seconds(static_cast<float>(i) * kBulkWaitStep);
        CustomerEnterShop();
    }
}

// A boost started during another restarts the clock instead of adding to it.
void CustomerManager::BeginBoost(float seconds) {
    m_IsCustomerBoosting = true;
    m_CustomerBoostingTimer = 0;
    m_CustomerBoostingTime = seconds;
    // The flag stays set from setting off until the vehicle is hidden again. A boost that begins
    // while it drives away is therefore left to DelayHideBoostVehicle.
    if (!m_IsBoostVehicleStarted) StartRoutine(BoostVehicleGoToShopFront());
}

void CustomerManager::StepBoost() {
    m_CustomerBoostingTimer += Time::Delta();
    if (m_CustomerBoostingTimer < m_CustomerBoostingTime) return;
    m_CustomerBoostingTimer = 0;
    m_IsCustomerBoosting = false;
    // The timer feels this only from the next CustomerEnterShop, which copies the maximum into the
    // interval.
    m_TimePerCustomerMin = m_TimePerCustomerMinDefault;
    m_TimePerCustomerMax = m_TimePerCustomerMaxDefault;
}

Routine CustomerManager::BoostVehicleGoToShopFront() {
    m_IsBoostVehicleStarted = true;
    m_BoostVehicle->GetNode().SetActive(true);
    m_BoostVehicle->Enter();
    co_await Seconds(BoostVehicle::kEnterSeconds);
    // Set after the drive, because Update starts letting passengers out as soon as it is true.
    m_IsBoostVehicleArrived = true;
    m_BoostVehicleArrivedTimer = 0;
}

void CustomerManager::ReleasePassengers() {
    m_BoostVehicleArrivedTimer += Time::Delta();
    // Lets out one passenger a second at most, so twenty of them outlast a 10 s boost and the
    // vehicle stays until the queue is empty.
    if (m_BoostVehicleArrivedTimer <= kSecondsPerPassenger) return;
    m_BoostVehicleArrivedTimer = 0;
    if (!m_CustomerBoostedList.empty()) {
        m_CustomerBoostedList.front()->StartPath();
        m_CustomerBoostedList.pop_front();
        m_BoostVehicle->Bounce();
    } else if (!m_IsCustomerBoosting) {
        BoostVehicleExitScreen();
    }
}

void CustomerManager::BoostVehicleExitScreen() {
    // Cleared before the wait, so that ReleasePassengers does not run again and start a second
    // exit.
    m_IsBoostVehicleArrived = false;
    StartRoutine(DelayHideBoostVehicle());
}

Routine CustomerManager::DelayHideBoostVehicle() {
    co_await Seconds(kDoorClosingSeconds);
    m_BoostVehicle->Exit();
    co_await Seconds(BoostVehicle::kExitSeconds);
    m_BoostVehicle->GetNode().SetActive(false);
    m_IsBoostVehicleStarted = false;
    // Catches a boost that began, or passengers who boarded, during the exit: BeginBoost sent no
    // vehicle for them, as this one still counted as started.
    if (m_IsCustomerBoosting || !m_CustomerBoostedList.empty()) co_await BoostVehicleGoToShopFront();
}

}  // namespace mg
