/*
 * Sends a vehicle out for its standing order and lets gems end the trip early. The button and the
 * automatic turn both go through StartRestocker, where the flag decides whether a shortage is
 * reported and a jingle played. A gem finish has two halves: OnPressUseGemInstantFinish hands the
 * price and the vehicle's index to SpendGems, and ApplyPaidFinish reads that index back to end the
 * delivery.
 */
#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/GameInstance.h"
#include "screens/stock/RestockScreen.h"
#include "screens/upgrade/DenyTests.h"
#include "screens/upgrade/GemFinish.h"
#include "shop/ShopGameMode.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kSecondsPerVehicle = 0.25f;
constexpr float kJingleVolume = 0.5f;

// Lines with a count of zero do not make an order: counts 0 and 0 give false, 0 and 5 give true.
bool HasOrder(int restockerIndex) {
    return std::ranges::any_of(InventoryBase::GetRestockQueue(restockerIndex).itemList,
                               [](const ShelfStockItem& line) { return line.count > 0; });
}

}  // namespace

void RestockScreen::OnPressStartRestocking() {
    SoundManager::GenericConfirm();
    StartRestocker(m_CurrentSelectedShelfIndex, false);
    GameInstance::SetIsSaveDataDirtySyncToCloud(true);
}

void RestockScreen::StartRestocker(int restockerIndex, bool isAutoManager) {
    if (!HasOrder(restockerIndex) || !IsAtHome(restockerIndex)) return;
    const UpgradeCost cost{.money = InventoryBase::GetTotalRestockCost(restockerIndex)};
    if (!cost.HasMoney()) {
        // The automatic turn stays silent, or the shortage would come up again turn after turn
        // while coins are low.
        if (!isAutoManager) RaiseShortage(EDenyActionIndex::NotEnoughMoney);
        return;
    }
    RestockerObjectManager::GetRestocker(restockerIndex)->StartRestock();
    EvaluateRestockingUI();
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(cost.money, true));
    if (!isAutoManager) SoundManager::PlayAudio("SFX_PercStarJingle1", kJingleVolume);
}

void RestockScreen::StepAutoRestock() {
    if (!GameInstance::m_CanAutoRestock) return;
    m_AutoRefillTimer += Time::Delta();
    if (m_AutoRefillTimer < kSecondsPerVehicle) return;
    // Dropping the excess means a long frame still gives one turn: after a full second one vehicle
    // is looked at, not four.
    m_AutoRefillTimer = 0;

    const auto& vehicles = RestockerObjectManager::GetRestockerList();
    const RestockerObject& vehicle = *vehicles.at(m_CurrentRefillIndex);
    if (vehicle.m_Level > 0 && vehicle.IsAutoRestockEnabled()) StartRestocker(m_CurrentRefillIndex, true);
    // Moves on whether or not the vehicle left, so one that cannot leave does not hold up the
    // rest. Three vehicles go 0, 1, 2, 0.
    m_CurrentRefillIndex = (m_CurrentRefillIndex + 1) % static_cast<int>(vehicles.size());
}

void RestockScreen::OnPressClaimRestockedItem() {
    ShownVehicle().OnRaycastHit();
    EvaluateRestockingUI();
}

void RestockScreen::WorldUIInstantGemFinishRestocking(int currentRestockerIndex) {
    // The selection comes first because the two calls below take no index of their own.
    m_CurrentSelectedShelfIndex = currentRestockerIndex;
    UpdateGemCostText();
    OnPressUseGemInstantFinish();
}

void RestockScreen::OnPressUseGemInstantFinish() {
    RestockerObject& vehicle = ShownVehicle();
    if (!vehicle.m_IsRestocking) {
        if (vehicle.m_IsUpgrading)
            ShopGameMode::OpenInstantGemUpgradeScreen(vehicle.m_Index, false, true, false, false);
        return;
    }
    if (!UpgradeCost{.gems = m_GemCost}.HasGems()) return RaiseShortage(EDenyActionIndex::NotEnoughGem);
    // The closure just plays the jingle. The delivery is ended in ApplyPaidFinish, which finds the
    // vehicle by this index.
    SpendGems(*this, m_GemCost, {std::string(kPaidFinish), {vehicle.m_Index}},
              [] { SoundManager::PlayAudio("SFX_PercStarJingle2", kJingleVolume); });
}

namespace {

// An index outside the list gives null, which both callers take as nothing to do. The list of
// arguments must not be empty, since at throws.
RestockerObject* VehicleOfPaidFinish(const std::vector<int>& args) {
    const auto& vehicles = RestockerObjectManager::GetRestockerList();
    const int index = args.at(0);
    return index >= 0 && index < std::ssize(vehicles) ? vehicles[index] : nullptr;
}

}  // namespace

void RestockScreen::ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems) {
    if (mirrorsGems) CEventManager::QueueEvent(CEventPlayer_AddGem(outcome.gems, true));
    RestockerObject* vehicle = VehicleOfPaidFinish(args);
    if (vehicle && vehicle->m_IsRestocking) vehicle->AddRestockingTimePassed(vehicle->m_RestockingTime);
}

// Holds under the same test that ApplyPaidFinish makes before it touches the vehicle.
bool RestockScreen::IsPaidFinishDue(const std::vector<int>& args) {
    const RestockerObject* vehicle = VehicleOfPaidFinish(args);
    return vehicle && vehicle->m_IsRestocking;
}

void RestockScreen::OnPressStartUpgrade() {
    RestockerObject& vehicle = ShownVehicle();
    if (vehicle.m_IsUpgrading) return;
    // The price belongs to the present level, so it is read before StartUpgrade and kept for the
    // charge below.
    const UpgradeCost cost{.money = vehicle.m_RestockerData->GetUpgradeMoneyCost(vehicle.m_Level)};
    if (const auto reason = DenyTests(cost).Money().Reason(); reason != EDenyActionIndex::None) {
        return RaiseShortage(reason);
    }
    SoundManager::GenericConfirm();
    vehicle.StartUpgrade();
    EvaluateRestockingUI();
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(cost.money, true));
}

}  // namespace mg
