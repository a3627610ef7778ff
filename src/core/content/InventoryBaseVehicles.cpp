// The saved vehicles: their levels, upgrade timers and deliveries.

#include "core/content/InventoryBase.h"
#include "core/content/InventoryRecords.h"

namespace mg {
namespace {

// Reads the two flags of a saved queue as one state. Both flags false is Idle, and SetDelivery is
// written so that they are never true together.
enum class Delivery { Idle, UnderWay, Finished };

Restocker& Vehicle(int slot) { return CPlayerData::m_RestockerList.at(slot); }
RestockQueue& Queue(int slot) { return CPlayerData::m_RestockQueueList.at(slot); }

// Sets both flags and puts the timer back to 0, so a new state starts with no time counted. The
// callers below decide which changes are allowed.
void SetDelivery(int slot, Delivery state) {
    RestockQueue& queue = Queue(slot);
    queue.isRestocking = state == Delivery::UnderWay;
    queue.finishRestocking = state == Delivery::Finished;
    queue.timePassed = 0;
}

}  // namespace

void InventoryBase::SetRestockerType(int arrayIndex, ERestockerType type) { Vehicle(arrayIndex).type = type; }
ERestockerType InventoryBase::GetRestockerType(int arrayIndex) { return Vehicle(arrayIndex).type; }
int InventoryBase::GetRestockerLevel(int arrayIndex) { return Vehicle(arrayIndex).level; }
// Takes a difference, not a target: level 2 with a change of 1 becomes 3. The upgrade flag and
// timer stay as they are, so ending the upgrade takes a separate StopRestockerUpgrade.
void InventoryBase::UpgradeRestockerLevel(int levelChange, int arrayIndex) { Vehicle(arrayIndex).level += levelChange; }

bool InventoryBase::IsRestockerUpgrading(int arrayIndex) { return Vehicle(arrayIndex).isUpgrading; }
double InventoryBase::GetRestockerUpgradeTimePassed(int arrayIndex) { return Vehicle(arrayIndex).upgradeTimePassed; }
void InventoryBase::StartRestockerUpgrade(int arrayIndex) { SetUpgrading(Vehicle(arrayIndex), true); }
void InventoryBase::StopRestockerUpgrade(int arrayIndex) { SetUpgrading(Vehicle(arrayIndex), false); }

void InventoryBase::AddRestockerUpgradeTimePassed(int arrayIndex, int timePassed) {
    AddClamped(Vehicle(arrayIndex).upgradeTimePassed, timePassed);
}

std::optional<int> InventoryBase::FindRestockertWithLowestUpgradeTimeLeft() {
    return FindSoonest(static_cast<int>(CPlayerData::m_RestockerList.size()), [](int slot) {
        const Restocker& vehicle = Vehicle(slot);
        const RestockerData* data = GetRestockerData(vehicle.type);
        // FindSoonest skips anything below 1, so the 0 rules out a slot without vehicle data or
        // without a running upgrade. An upgrade of 120 with 90 passed counts as 30 and wins over
        // one with 50 left.
        return data && vehicle.isUpgrading ? data->GetUpgradeTime(vehicle.level) - GetRestockerUpgradeTimePassed(slot)
                                           : 0;
    });
}

const RestockQueue& InventoryBase::GetRestockQueue(int arrayIndex) { return Queue(arrayIndex); }

void InventoryBase::AddRestockQueueTimePassed(int arrayIndex, int timePassed) {
    AddClamped(Queue(arrayIndex).timePassed, timePassed);
}

// Starts from Idle only. A delivery under way keeps its timer, and a finished one must first go
// through ClaimRestockedItem or ResetRestockQueue.
void InventoryBase::StartRestockQueue(int arrayIndex) {
    const RestockQueue& queue = Queue(arrayIndex);
    if (!queue.isRestocking && !queue.finishRestocking) SetDelivery(arrayIndex, Delivery::UnderWay);
}

// Does nothing on an idle queue, so a delivery that never started cannot become claimable.
void InventoryBase::StopRestockQueue(int arrayIndex) {
    if (Queue(arrayIndex).isRestocking) SetDelivery(arrayIndex, Delivery::Finished);
}

void InventoryBase::ClaimRestockedItem(int arrayIndex) {
    if (Queue(arrayIndex).finishRestocking) SetDelivery(arrayIndex, Delivery::Idle);
}

// Goes back to Idle from any state, which also drops a finished delivery that was not claimed.
void InventoryBase::ResetRestockQueue(int arrayIndex) { SetDelivery(arrayIndex, Delivery::Idle); }

}  // namespace mg
