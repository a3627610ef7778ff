/*
 * Admits customers from a pool whenever a timer runs out, and gives each a path from off screen
 * through the shop and out again. Build reads the settings and fills the pool, but Update does
 * nothing until Init has run. Taps on the button add time to the same timer. An inactive node
 * marks a customer as free for reuse, while the running total is kept separately through
 * UpdateCustomerCount, so the two have to change together.
 */
#include "shop/customers/CustomerManager.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/Settings.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "shop/customers/AttractPanel.h"
#include "shop/customers/BoostVehicle.h"
#include "shop/customers/Customer.h"
#include "shop/pathfinding/PathfindingManager.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

constexpr int kInitialPoolSize = 10;
constexpr int kPavementRow = -2;
// Where passengers wait, out of every view.
constexpr Vec3 kInsideVehicle{200, 0, 200};
constexpr float kDebugSkipSeconds = 10;

}  // namespace

void CustomerManager::Build() {
    m_TimePerCustomer = Settings::Get<float>("m_TimePerCustomer");
    // The defaults are a second copy because a boost overwrites the working values, and StepBoost
    // puts them back from here.
    m_TimePerCustomerMinDefault = m_TimePerCustomerMin = Settings::Get<float>("m_TimePerCustomerMin");
    m_TimePerCustomerMaxDefault = m_TimePerCustomerMax = Settings::Get<float>("m_TimePerCustomerMax");
    m_TimePerCustomerOfflineMax = Settings::Get<float>("m_TimePerCustomerOfflineMax");
    m_MinimumTimePerCustomer = Settings::Get<float>("m_MinimumTimePerCustomer");
    m_CustomerCountMaxBase = Settings::Get<int>("m_CustomerCountMaxBase");
    m_CustomerCountMaxAddPerRoom = Settings::Get<int>("m_CustomerCountMaxAddPerRoom");

    m_CustomerParentGrp = &GetNode().AddChild("Customers");
    // Paths name cells by their corners, and customers walk through their middles.
    m_CustomerParentGrp->SetLocalPosition(FloorGrid::CornerOf({1, 1}) / 2.f);
    for (int i = 0; i < kInitialPoolSize; ++i) AddCustomerPrefab();
    m_BoostVehicle = &GetNode().Spawn<BoostVehicle>("BoostVehicle");
    m_BoostVehicle->GetNode().SetActive(false);
}

void CustomerManager::OnEnable() {
    CEventManager::AddListener(this, &CustomerManager::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &CustomerManager::CPlayer_OnShopRoomUnlocked);
}

void CustomerManager::OnDisable() { CEventManager::RemoveListeners(this); }

void CustomerManager::Init() {
    // Only the first call evaluates the limit; later changes come in through the room event.
    if (!std::exchange(m_FinishLoading, true)) EvaluateMaxCustomerCount();
}

void CustomerManager::EvaluateMaxCustomerCount() {
    m_CustomerCountMax =
        m_CustomerCountMaxBase + m_CustomerCountMaxAddPerRoom * UnlockableRoomManager::GetUnlockedRoomCount();
    m_Panel->ShowCount(m_TotalCurrentCustomerCount, IsFull());
}

// Takes a negative amount when customers go. The lifetime total counts arrivals only, hence the
// max with 0.
void CustomerManager::UpdateCustomerCount(int addAmount) {
    m_TotalCurrentCustomerCount += addAmount;
    m_Panel->ShowCount(m_TotalCurrentCustomerCount, IsFull());
    // Before a restart, player state may already describe another shop.
    if (GameInstance::m_IsGameRestarting) return;
    CPlayerData::m_CustomerCountOnClose = m_TotalCurrentCustomerCount;
    CPlayerData::m_TotalCustomerCount = SaturatingSum(CPlayerData::m_TotalCustomerCount, std::max(addAmount, 0));
}

void CustomerManager::AddCustomerPrefab() {
    Node& node = m_CustomerParentGrp->AddChild(fmt::format("Customer_{}", m_CustomerList.size()));
    // Inactive from the start, as that is how CustomerEnterShop recognises a free customer.
    node.SetActive(false);
    m_CustomerList.push_back(&node.Add<Customer>(*this));
}

void CustomerManager::Update() {
    // The boost clock stands still here too, so editing the layout or holding the customers does
    // not use up a boost.
    if (!m_FinishLoading || m_IsPausing || m_IsHeld || !GameInstance::m_CanSpawnCustomer) return;
    m_SpawnChime.Step(Time::Delta());
    m_SaleChime.Step(Time::Delta());
    StepSpawnTimer();
    if (m_IsCustomerBoosting) StepBoost();
    if (m_IsBoostVehicleArrived) ReleasePassengers();
}

void CustomerManager::StepSpawnTimer() {
    m_Timer += Time::Delta();
    m_Panel->ShowTimer(m_Timer, m_TimePerCustomer);
    if (m_Timer < m_TimePerCustomer) return;
    // Time beyond the interval is dropped, so one step admits one customer at most: with an
    // interval of 3 s, a timer at 13 s still brings one and restarts at 0.
    m_Timer = 0;
    m_SpawnChime.Play();
    m_Panel->PlayCustomerAdded();
    // May admit nobody, for instance when the shop is full; the chime and the panel's effect have
    // played by then all the same.
    CustomerEnterShop();
    OfferMegaBlast();
}

void CustomerManager::CustomerEnterShop() {
    if (!GameInstance::m_CanSpawnCustomer || m_IsHeld) return;
    const auto idle =
        std::ranges::find_if(m_CustomerList, [](Customer* customer) { return !customer->GetNode().IsActiveSelf(); });
    if (idle != m_CustomerList.end() && !IsFull()) Admit(**idle);
    // Runs even when nobody was admitted, and is where a changed maximum reaches the timer. Until
    // the first call the interval is 0, so the first timer step after loading fires at once.
    m_TimePerCustomer = std::max(m_TimePerCustomerMax, m_MinimumTimePerCustomer);
}

void CustomerManager::Admit(Customer& customer) {
    PathfindingManager& paths = *PathfindingManager::Instance();
    CoordList inside = paths.GetInsideShopPathCoordList();
    // With every entrance blocked, the customer only strolls past.
    if (inside.empty()) inside.emplace_back(Random::Range(0, PathfindingManager::GetGridSizeX()), kPavementRow);
    // The first cell inside is where the legs before and after meet, so the list must not be empty
    // by now.
    const Vec2 entrance = inside.front();
    const bool ridesVehicle = m_IsCustomerBoosting && !m_IsPausing;

    // The path is laid in walking order: to the entrance, round the shop, and off screen again. It
    // is cleared first because a pooled customer may have walked before.
    customer.ClearPath();
    customer.AddPath(ridesVehicle ? paths.GetVehicleToShopEntranceCoordList(entrance, 0)
                                  : paths.GetOffscreenToShopEntranceCoordList(entrance));
    customer.AddPath(inside);
    customer.AddPath(paths.GetShopEntranceToOffscreenCoordList(entrance));
    if (ridesVehicle) {
        // Passengers have their whole path but do not start on it until ReleasePassengers lets
        // them out. They already count towards the limit while they wait.
        m_CustomerBoostedList.push_back(&customer);
        customer.GetNode().SetLocalPosition(kInsideVehicle);
    } else {
        customer.StartPath();
    }

    UpdateCustomerCount(1);
    customer.GetNode().SetActive(true);
    // Keeps a spare in the pool. With 10 in the pool, the tenth arrival adds an eleventh, so the
    // next one finds somebody idle.
    if (m_TotalCurrentCustomerCount >= std::ssize(m_CustomerList)) AddCustomerPrefab();
}

void CustomerManager::OnPressMarketingCallButton() {
    if (!m_FinishLoading) return;
    SoundManager::GenericPopTap(1, 1);
    m_Panel->PlayTapWave();
    // After the tutorial, taps during a boost still pop and wave but add no time.
    if (!m_IsCustomerBoosting || !CPlayerData::m_HasFinishedTutorial) {
        m_Timer += 1 + PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseTapPower);
    }
    PlaceObjectManager::SetDontAllowTap();
}

void CustomerManager::DebugIncreaseCustomerMax() { m_Timer += kDebugSkipSeconds; }

}  // namespace mg
