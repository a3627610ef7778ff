/*
 * Works out an absence in one pass and books the result. SimulateTimeAway fills a single report
 * step by step: it notes finished upgrades, refills shelves, runs the vehicles, draws the number
 * of customers and lets them buy. Only then are goods and money booked, and the lists of finished
 * work are cleared last because the earlier steps read them. The order decides the outcome, since
 * shelves must be filled before customers take from them.
 */
#include "shop/offline/OfflineSimulation.h"

#include <algorithm>

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Random.h"
#include "shop/ShopGameMode.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/offline/ports/ResearchNews.h"
#include "shop/offline/ports/ShelfAutoRefill.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

// The limit is reached at 100 s: 30 s give 60 runs, 100 s or more give 200.
constexpr int kRefillsPerSecond = 2, kMostRefills = 200;
// Customers come this many times more rarely than while the player watches.
constexpr float kAwaySlowdown = 5;

void NoteFinishedUpgrades(OfflineReport& report) {
    for (const PlacedObjectDisplay* object : PlaceObjectManager::GetUpgradedPlacedObject()) {
        report.upgradedObjects.push_back({object->m_ObjectIndex, object->m_Level});
    }
    for (const RestockerObject* vehicle : RestockerObjectManager::GetUpgradedRestockerList()) {
        report.upgradedRestockers.push_back({vehicle->GetRestockerType(), vehicle->GetLevel()});
    }
    // The item type is read only when the research reports a finished upgrade.
    if (Port<ResearchNews>::Get().IsItemUpgradedDuringOffline()) {
        const EItemType item = CPlayerData::m_UpgradeItemType;
        report.upgradedItem = {item, InventoryBase::GetItemLevel(item)};
    }
}

void ForgetFinishedWork() {
    PlaceObjectManager::ResetUpgradedPlacedObject();
    Port<VehicleTimeAway>::Get().ResetUpgradedObject();
    Port<VehicleTimeAway>::Get().ResetRestockedObject();
    Port<ResearchNews>::Get().ResetUpgradedState();
}

void RefillShelves(int seconds) {
    if (!CPlayerData::m_AutoRefillEnabled) return;
    const int runs = std::min(kRefillsPerSecond * seconds, kMostRefills);
    for (int run = 0; run < runs; ++run) Port<ShelfAutoRefill>::Get().RunShelfAutoRefill();
}

ByItemType<int> CountGoodsInVehicles() {
    ByItemType<int> waiting{};
    for (const RestockerObject* vehicle : RestockerObjectManager::GetRestockedRestockerList()) {
        // Goods count as waiting only in a vehicle that has finished and is not on automatic
        // restock.
        if (vehicle->IsAutoRestockEnabled() || !vehicle->FinishRestocking()) continue;
        for (const ShelfStockItem& line : InventoryBase::GetRestockQueue(vehicle->GetIndex()).itemList) {
            int& count = waiting.at(Ordinal(line.itemType));
            // The same type can stand in several lines and vehicles. The sum stops at the limit of
            // int instead of overflowing.
            count = SaturatingSum(count, line.count);
        }
    }
    return waiting;
}

int DrawCustomerCount(int seconds) {
    // During a boost a step can be 0 s. The real game stays far below this; it only bounds odd settings.
    constexpr int kMostCustomers = 1'000'000;
    const CustomerManager& customers = *CustomerManager::Instance();
    const int tapPower = RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseTapPower));

    int count = 0;
    // The last customer counts even if the step is longer than the time left: with 5 s left, a
    // step of 20 s still adds one. With 0 s nobody comes.
    for (double left = seconds; left > 0 && count < kMostCustomers; ++count) {
        // The upper end is itself drawn anew for each customer. With a minimum of 2, a maximum of
        // 4 and an offline maximum of 60, it lies between 20 and 60; if it is 40, the step is
        // drawn from 10 to 40.
        const float longest =
            Random::Range(kAwaySlowdown * customers.m_TimePerCustomerMax, customers.m_TimePerCustomerOfflineMax);
        float step = Random::Range(kAwaySlowdown * customers.m_TimePerCustomerMin, longest);
        // The upper end of a whole-number range is excluded, so the + 1 lets the full tap power be
        // drawn.
        step -= static_cast<float>(Random::Range(0, tapPower + 1));
        // The lower bound is the minimum without the slowdown. With a minimum of 2, a step of 10
        // less a draw of 15 becomes 2 and not -5, so the time left does not grow.
        left -= std::max(step, customers.m_TimePerCustomerMin);
    }
    return count;
}

void BookGoods(const OfflineReport& report) {
    for (int type = 0; type < kItemTypeCount; ++type) {
        const auto itemType = static_cast<EItemType>(type);
        // Sold goods are only reported here, as the purchase step has already taken them. Goods
        // waiting in vehicles are not booked at all.
        if (report.sales.sold[type] > 0) ShopGameMode::ItemSoldOffline(itemType, report.sales.sold[type]);
        InventoryBase::AddStock(itemType, report.restocked[type]);
    }
}

void BookMoney(const OfflineReport& report) {
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(report.totalRestockCost, true));
    // Without earnings no coins will fly, so the counter is not stopped.
    if (report.totalEarning.IsEqualZero()) return;
    // The counter waits for the coins that fly to it when the report is closed.
    GameInstance::m_StopCoinGemTextLerp = true;
    CEventManager::QueueEvent(CEventPlayer_AddCoin(report.totalEarning, false));
}

}  // namespace

OfflineReport SimulateTimeAway(int timePassed) {
    OfflineReport report;
    report.timePassed = timePassed;
    // With a maximum of 7200 s, 10000 s count as 7200 and -50 s as 0.
    report.timeCounted = Clamp(timePassed, 0, ToInt(CPlayerData::GetOffflineTimeMax(false)));
    Log::Message("offlineTimeToEvaluate {}", report.timeCounted);

    NoteFinishedUpgrades(report);
    RefillShelves(report.timeCounted);
    // The vehicles get the whole absence, not the clamped time. They run before the waiting goods
    // are counted, as a vehicle can finish on the way.
    report.restocked = EvaluateRestockedAmount(timePassed, report.totalRestockCost);
    report.readyForCollection = CountGoodsInVehicles();
    report.customerCount = DrawCustomerCount(report.timeCounted);
    report.sales = EvaluateOfflineCustomerPurchasedItem(report.customerCount);
    for (const BigNumberValue earned : report.sales.earned) report.totalEarning.AddValue(earned);

    BookGoods(report);
    BookMoney(report);
    ForgetFinishedWork();
    return report;
}

}  // namespace mg
