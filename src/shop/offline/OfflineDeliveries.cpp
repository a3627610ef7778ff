// The vehicles' part of time away.

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/offline/OfflineSimulation.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

// Bounds the passes over the time away, which would never run out if the step were zero.
constexpr int kMostPasses = 1'000'000;

// The money is a copy that orders draw down, so the player's own balance stays as it is; what was
// spent goes straight into the caller's total.
struct Purse {
    BigNumberValue money;
    BigNumberValue& spent;
};

// One vehicle's comings and goings.
class Shuttle {
public:
    explicit Shuttle(RestockerObject& vehicle)
        : m_Vehicle(&vehicle),
          m_Cost(InventoryBase::GetTotalRestockCost(vehicle.GetIndex())),
          m_Duration(vehicle.GetRestockingTime()),
          m_Elapsed(vehicle.GetRestockingTimePassed()),
          m_IsAutomatic(vehicle.IsAutoRestockEnabled()),
          m_IsRunning(vehicle.IsRestocking()) {}

    // At most one trip ends in a step, however long that is.
    void Step(double seconds, Purse& purse) {
        // A vehicle that stands idle tries to order before any time counts for it, and without an
        // order the step passes it by.
        if (!m_IsRunning) Order(purse);
        if (!m_IsRunning) return;
        m_Elapsed += seconds;
        // A trip that is not automatic stays running past its duration, and its time is handed
        // back to the vehicle at the end.
        if (m_Elapsed < m_Duration || !m_IsAutomatic) return;
        // The surplus carries over into the next trip: 50 seconds gone plus a step of 30, against
        // a duration of 60, ends one trip and leaves 20.
        m_Elapsed -= m_Duration;
        ++m_Trips;
        m_IsRunning = false;
        Order(purse);
    }

    void PutVehicleInPlace() {
        // One that is faster than the steps is back already. It would unload itself, past the report.
        if (m_IsRunning && m_IsAutomatic && m_Elapsed >= m_Duration) {
            ++m_Trips;
            m_IsRunning = false;
        }
        // The elapsed time already includes what the vehicle had behind it at the start, so the
        // vehicle is reset before the whole is added back.
        m_Vehicle->ResetRestock();
        if (!m_IsRunning) return;
        m_Vehicle->StartRestock();
        m_Vehicle->AddRestockingTimePassed(RoundToInt(m_Elapsed));
    }

    // Must follow PutVehicleInPlace, which may still count a last trip. The product is formed as a
    // double because the line's count times the trips can exceed an int.
    void Unload(ByItemType<int>& delivered) const {
        for (const ShelfStockItem& line : InventoryBase::GetRestockQueue(m_Vehicle->GetIndex()).itemList) {
            int& count = delivered.at(Ordinal(line.itemType));
            count = ToInt(count + static_cast<double>(line.count) * m_Trips);
        }
    }

private:
    void Order(Purse& purse) {
        // Once false, this stays false: a vehicle that costs nothing or cannot be paid for orders
        // no more for the rest of the time away.
        m_IsAutomatic = m_IsAutomatic && !m_Cost.IsEqualZero() && purse.money.IsMoreThanOrEqual(m_Cost);
        if (!m_IsAutomatic) return;
        purse.money.ReduceValue(m_Cost);
        purse.spent.AddValue(m_Cost);
        m_IsRunning = true;
    }

    RestockerObject* m_Vehicle;
    BigNumberValue m_Cost;
    double m_Duration, m_Elapsed;
    bool m_IsAutomatic, m_IsRunning;
    int m_Trips = 0;
};

}  // namespace

ByItemType<int> EvaluateRestockedAmount(int timePassed, BigNumberValue& totalCost) {
    const auto& vehicles = RestockerObjectManager::GetRestockerList();
    std::vector<Shuttle> shuttles;
    for (RestockerObject* vehicle : vehicles) {
        // A delivery that waits for the player goes on waiting.
        if (!vehicle->FinishRestocking()) shuttles.emplace_back(*vehicle);
    }

    double left = timePassed;
    left += MagicItemManager::GetExtraOfflineBoostTimePassed(EMagicItem::MIRestock, timePassed);
    const auto paceSetter = std::ranges::find_if(vehicles, &RestockerObject::IsAutoRestockEnabled);
    // The first automatic vehicle in the list sets the step. If none is automatic, the whole time
    // passes in a single step.
    const double step = paceSetter != vehicles.end() ? (*paceSetter)->GetRestockingTime() : left;
    Purse purse{CPlayerData::m_CoinValue, totalCost};
    for (int pass = 0; left > 0 && pass < kMostPasses; ++pass, left -= step) {
        // The vehicles share one purse and order in list order, so when money runs short the
        // earlier ones are served first.
        for (Shuttle& shuttle : shuttles) shuttle.Step(step, purse);
    }

    ByItemType<int> delivered{};
    for (Shuttle& shuttle : shuttles) {
        shuttle.PutVehicleInPlace();
        shuttle.Unload(delivered);
    }
    for (auto vehicle = vehicles.rbegin(); vehicle != vehicles.rend(); ++vehicle) (*vehicle)->LoadRestockTimePassed();
    return delivered;
}

}  // namespace mg
