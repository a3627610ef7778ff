// The vehicles: upgrades, standing orders and the automatic switch.

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/player/Errands.h"
#include "engine/scene/Scene.h"
#include "screens/stock/RestockScreen.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/restock/VehicleBays.h"

namespace mg::drive {
namespace {

// A delivery that ends this soon is not worth gems.
constexpr float kShortWait = 20;

// Zero for a vehicle that is not under way, so it passes as one with no wait.
float SecondsToGo(const RestockerObject& vehicle) {
    return vehicle.m_IsRestocking ? vehicle.GetRestockingTime() - vehicle.GetRestockingTimePassed() : 0;
}

void TapUntil(Hands& hands, const RestockerObject& vehicle, const std::function<bool(const RestockerObject&)>& willDo) {
    // The first tap only collects a delivery that waits. A larger neighbour may hide the middle of the bay.
    for (const float towardsRoad : {0.f, 0.f, 0.8f, 1.9f}) {
        hands.TapOn(vehicle.m_CenterPivot->Position() - Vec3(0, 0, towardsRoad));
        const RestockerObject* selected = RestockerObjectManager::GetCurrentSelectedRestockerObject();
        if (selected && willDo(*selected)) return;
        // Clears a wrong selection, so that the next tap starts from the bare floor.
        ReturnToFloor(hands);
    }
    throw Setback(vehicle.GetNode().Name() + " cannot be selected");
}

// A neighbour's order screen will do, since its arrows lead to the others.
void OpenOrder(Hands& hands, const RestockerObject& vehicle) {
    // Level 0 is a vehicle not yet unlocked, so a neighbour must be above that to stand in.
    TapUntil(hands, vehicle, [](const RestockerObject& selected) { return selected.m_Level > 0; });
    hands.Press("RestockButton");
    const auto& screen = *Scene::FindFirst<RestockScreen>();
    const auto isShown = [&] { return screen.GetCurrentSelectedShelfIndex() == vehicle.m_Index; };
    // The bay count limits the presses to one round, and the Expect after it judges the result.
    for (int turn = 0; turn < kVehicleBayCount && !isShown(); ++turn) hands.Press("RestockScreen/GoNext");
    hands.Expect("the vehicle's order is shown", isShown);
}

void SetSwitch(Hands& hands, const RestockerObject& vehicle, bool isOn) {
    // The buttons are named after the present state, so AutoOff is the one that switches
    // deliveries on.
    if (vehicle.IsAutoRestockEnabled() != isOn) hands.Press(isOn ? "RestockScreen/AutoOff" : "RestockScreen/AutoOn");
}

// Leaves its order screen open.
void CallHome(Hands& hands, const RestockerObject& vehicle) {
    OpenOrder(hands, vehicle);
    // Goes off before the vehicle arrives, or it could leave again by itself.
    SetSwitch(hands, vehicle, false);
    // With 45 seconds to go this pays gems; with 15 it waits, and the limit below is one second
    // longer than the longest such wait.
    if (SecondsToGo(vehicle) > kShortWait) hands.Press("RestockScreen/GemFinish");
    hands.Expect(
        "the vehicle comes home", [&] { return !vehicle.m_IsRestocking; }, kShortWait + 1);
    if (vehicle.m_FinishRestocking) hands.Press("RestockScreen/Collect");
}

}  // namespace

// Follows the choice in CallHome: a short wait costs nothing, a longer one needs the gems.
// CallHome does not compare the balance itself, so ask here first.
bool CanCallHome(const RestockerObject& vehicle) {
    if (SecondsToGo(vehicle) <= kShortWait) return true;
    return !vehicle.m_IsUpgrading &&
           CPlayerData::m_GemAmount >= InventoryBase::GetGemCostBasedOnTime(SecondsToGo(vehicle));
}

void Upgrade(Hands& hands, const RestockerObject& vehicle) {
    if (vehicle.m_IsRestocking || vehicle.IsAutoRestockEnabled()) {
        CallHome(hands, vehicle);
        // CallHome leaves its screen open, while the tap below needs the floor.
        ReturnToFloor(hands);
    }
    // Unlike for an order, only this very vehicle will do, since the upgrade buttons act on the
    // selection.
    TapUntil(hands, vehicle, [&](const RestockerObject& selected) { return &selected == &vehicle; });
    hands.Press(vehicle.m_Level == 0 ? "VehicleUnlockButton" : "VehicleUpgradeButton");
    hands.Press("RestockerUpgradeScreen/Confirm");
    hands.Expect("the upgrade starts", [&] { return vehicle.m_IsUpgrading; });
}

void OrderFullLoad(Hands& hands, const RestockerObject& vehicle, EItemType item) {
    CallHome(hands, vehicle);
    const int slot = vehicle.m_Index;
    const auto& lines = InventoryBase::GetRestockQueue(slot).itemList;
    // Goes through a copy, because removals change the list itself. The condition below reads the
    // live list to see when the item is gone.
    for (const ShelfStockItem line : std::vector(lines)) {
        if (line.itemType == item) continue;
        hands.HoldUntil("RestockScreen/Remove_" + EnumName(line.itemType),
                        [&] { return std::ranges::count(lines, line.itemType, &ShelfStockItem::itemType) == 0; });
    }

    const std::string add = "RestockScreen/Add_" + EnumName(item);
    hands.TurnTo(add);
    hands.HoldUntil(add, [&] {
        // Holds until not one more fits: with a capacity of 50, a load of 44 and a weight of 8,
        // the room of 6 ends it.
        const int room =
            InventoryBase::GetRestockerMaxCapacity(slot) - InventoryBase::GetRestockerCurrentCapacity(slot);
        return room < InventoryBase::GetItemWeight(item);
    });
    SetSwitch(hands, vehicle, true);
}

void SwitchDeliveries(Hands& hands, const RestockerObject& vehicle, bool isOn) {
    OpenOrder(hands, vehicle);
    if (vehicle.m_FinishRestocking) hands.Press("RestockScreen/Collect");
    SetSwitch(hands, vehicle, isOn);
}

}  // namespace mg::drive
