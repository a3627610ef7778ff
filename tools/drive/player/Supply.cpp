/*
 * Works out what each vehicle should carry, whether it should run and what its rounds cost. The
 * orders follow from the unlocked items and the vehicle's index alone, while ShouldRun and
 * CostOfDeliveries also depend on the sales rate that LearnDemand keeps.
 */
#include "drive/player/Supply.h"

#include <cmath>

#include "core/content/InventoryBase.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg::drive {
namespace {

constexpr int kGoodsOnSale = 4;
constexpr double kSecondsInStock = 20 * 3600;
// A new shop has no sales to go by.
constexpr int kLeastStock = 40'000;
// An upgraded vehicle keeps its old order until that fills less than this share of it.
constexpr float kLeastLoad = 0.8f;

}  // namespace

double ToCoins(BigNumberValue amount) { return amount.value * std::pow(1000.0, Ordinal(amount.notation)); }

// The goods are dealt out over the slots in turn, so that a new item changes few orders.
std::optional<EItemType> Supply::GoodsFor(const RestockerObject& vehicle) {
    std::optional<EItemType> newest, dealt;
    int turn = 0;
    for (const EItemType item : InventoryBase::GetShownItemType()) {
        if (!InventoryBase::IsItemTypeUnlocked(item)) continue;
        newest = item;
        // Later matches overwrite earlier ones: with six items unlocked, vehicle 1 matches turns 1
        // and 5 and gets the sixth. With only two, vehicle 3 matches none and falls back on the
        // newest.
        if (turn++ % kGoodsOnSale == vehicle.m_Index % kGoodsOnSale) dealt = item;
    }
    return dealt ? dealt : newest;
}

bool Supply::IsCarried(EItemType item) {
    return std::ranges::any_of(RestockerObjectManager::GetRestockerList(), [item](const RestockerObject* vehicle) {
        return vehicle->m_Level > 0 && GoodsFor(*vehicle) == item;
    });
}

bool Supply::NeedsNewOrder(const RestockerObject& vehicle) {
    const std::optional<EItemType> goods = GoodsFor(vehicle);
    if (vehicle.m_Level == 0 || !goods) return false;
    const auto& lines = InventoryBase::GetRestockQueue(vehicle.m_Index).itemList;
    if (lines.size() != 1 || lines.front().itemType != goods) return true;
    return static_cast<float>(InventoryBase::GetRestockerCurrentCapacity(vehicle.m_Index)) <
           kLeastLoad * static_cast<float>(InventoryBase::GetRestockerMaxCapacity(vehicle.m_Index));
}

void Supply::LearnDemand(const OfflineReport& report) {
    // At least one second is assumed, so an empty report does not divide by zero.
    const double rate = std::ranges::max(report.sales.sold) / std::max<double>(report.timeCounted, 1);
    m_SoldPerSecond = std::max(m_SoldPerSecond, rate);
}

bool Supply::ShouldRun(const RestockerObject& vehicle) const {
    const auto& lines = InventoryBase::GetRestockQueue(vehicle.m_Index).itemList;
    if (lines.empty()) return false;
    const EItemType item = lines.front().itemType;
    // At 2 units a second the target is 144,000; below about 0.56 the floor of 40,000 applies.
    const double wanted = std::max<double>(m_SoldPerSecond * kSecondsInStock, kLeastStock);
    return InventoryBase::GetStockAmount(item) < wanted;
}

double Supply::CostOfDeliveries(double seconds) const {
    double cost = 0;
    for (const RestockerObject* vehicle : RestockerObjectManager::GetRestockerList()) {
        if (!ShouldRun(*vehicle)) continue;
        // Counts fractions of a round: a load of 300 coins every 600 seconds comes to 7200 over 4
        // hours.
        cost += ToCoins(InventoryBase::GetTotalRestockCost(vehicle->m_Index)) * seconds / vehicle->GetRestockingTime();
    }
    return cost;
}

}  // namespace mg::drive
