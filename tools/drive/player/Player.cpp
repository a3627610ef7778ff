/*
 * Plays the game in visits and absences until the main counter reaches the wanted level, and
 * returns a diary of the figures. Play alternates Visit with StayAway, and the report after each
 * absence teaches m_Supply the demand that later visits stock and budget for. The tasks of a visit
 * are errands handed to Run, which turns a Setback into a count and a log line and then goes back
 * to the floor. BackToFloor also opens the diary entries, so it has to run before anything calls
 * Today().
 */
#include "drive/player/Player.h"

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/TutorialPlayer.h"
#include "drive/player/Errands.h"
#include "drive/player/Supply.h"
#include "drive/player/Wishes.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shop/customers/CustomerManager.h"
#include "shop/offline/OfflineReportScreen.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg::drive {
namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// From the start of one visit to the start of the next; they add up to a day.
constexpr std::array kHoursBetweenVisits{4, 4, 4, 12};
// A visit lasts longer than the shortest while there is something to do.
constexpr double kShortestVisit = 2 * kMinute, kLongestVisit = 5 * kMinute, kFirstVisit = 20 * kMinute;
constexpr float kIdleSeconds = 5;
constexpr int kMostSetbacksInAVisit = 10;
constexpr int kMostDaysAtALevel = 20;

int Level() { return InventoryBase::GetMainCounterLevel(); }

// One playthrough. Both clocks start when it is constructed, so the tutorial is part of the days
// and minutes in the diary.
class Player {
public:
    Player(Driver& driver, int goal) : m_Driver(driver), m_Hands(driver), m_Goal(goal) {}

    Diary Play() {
        m_Driver.Ready();
        if (!CPlayerData::m_HasFinishedTutorial) PlayTutorial(m_Driver);
        for (std::size_t visit = 0;; ++visit) {
            const DateTime arrival = Time::UtcNow();
            m_IsFirstVisit = visit == 0;
            // Counted from arrival to arrival: visits start at hours 0, 4, 8 and 12, then at 24,
            // where the pattern begins again.
            m_SecondsToNextVisit = kHoursBetweenVisits[visit % kHoursBetweenVisits.size()] * kHour;
            Visit();
            if (Today().level >= m_Goal) return m_Diary;
            RequireProgress();
            // The visit is taken off the gap: after 5 minutes of a 4-hour gap, 14,100 seconds
            // remain.
            StayAway(m_SecondsToNextVisit - SecondsBetween(arrival, Time::UtcNow()));
        }
    }

private:
    double Day() const { return SecondsBetween(m_Start, Time::UtcNow()) / kDay; }
    LevelEntry& Today() { return m_Diary.back(); }

    // Stock comes before shopping, and each deed starts the loop over, since it may change what
    // the vehicles should carry. With nothing to do, a later visit ends once 2 minutes have
    // passed, while the first idles on. The limits of 5 and 20 minutes are checked between
    // errands, so a visit can overrun them. The last loop puts the deliveries in order before the
    // absence, even when time has run out.
    void Visit() {
        const double arrival = Time::Elapsed();
        const auto hasStayed = [&](double seconds) { return Time::Elapsed() - arrival >= seconds; };
        m_SetbacksLeft = kMostSetbacksInAVisit;
        BackToFloor();
        Run("claiming the daily reward", ClaimDailyReward);
        Run("opening packs", OpenPacks);
        Run("claiming quests", ClaimQuests);
        while (Today().level < m_Goal && m_SetbacksLeft > 0) {
            if (hasStayed(m_IsFirstVisit ? kFirstVisit : kLongestVisit)) break;
            if (TendStock() || Buy()) continue;
            if (!m_IsFirstVisit && hasStayed(kShortestVisit)) break;
            Idle();
        }
        while (m_SetbacksLeft > 0 && TendStock()) continue;
    }

    // Says whether there was something to do.
    bool TendStock() {
        // True even after a setback, so the switch is tried again until m_SetbacksLeft runs out.
        if (!CPlayerData::m_AutoRefillEnabled) return Run("switching the refill on", SwitchOnRefill), true;
        return std::ranges::any_of(RestockerObjectManager::GetRestockerList(),
                                   [this](const RestockerObject* vehicle) { return Tend(*vehicle); });
    }

    // Does at most one errand per call, a new order before a switch. GoodsFor has a value in the
    // first branch, because NeedsNewOrder is false without goods.
    bool Tend(const RestockerObject& vehicle) {
        if (Supply::NeedsNewOrder(vehicle) && !vehicle.m_IsUpgrading && CanCallHome(vehicle)) {
            Run("ordering", [&](Hands& hands) { OrderFullLoad(hands, vehicle, *Supply::GoodsFor(vehicle)); });
            return true;
        }
        // One that cannot be called home for its new order is left to finish its round.
        const bool shouldRun =
            m_Supply.ShouldRun(vehicle) && (vehicle.m_IsUpgrading || !Supply::NeedsNewOrder(vehicle));
        // With m_FinishRestocking set, a vehicle that should run gets the errand even though its
        // automatic setting already agrees.
        const bool isWaiting = shouldRun && vehicle.m_FinishRestocking;
        if (shouldRun == vehicle.IsAutoRestockEnabled() && !isWaiting) return false;
        Run("switching deliveries", [&](Hands& hands) { SwitchDeliveries(hands, vehicle, shouldRun); });
        return true;
    }

    bool Buy() {
        // The reserve gives way when it exceeds half the balance: of 1000 coins, a reserve of 200
        // leaves 800 to spend, but one of 700 leaves 500.
        const double reserve = m_Supply.CostOfDeliveries(m_IsFirstVisit ? kShortestVisit : m_SecondsToNextVisit);
        const double coins = ToCoins(CPlayerData::m_CoinValue);
        // With half of the coins in hand, the deliveries at least begin.
        const std::optional<Purchase> purchase = ChoosePurchase(coins - std::min(reserve, coins / 2));
        if (purchase && Run("buying " + purchase->name, purchase->errand)) {
            // Run has already been back to the floor, so if the level rose meanwhile, the purchase
            // counts under the new one.
            ++Today().purchases;
            Log::Message("Player: day {:.2f}, bought {}", Day(), purchase->name);
        }
        // A purchase that failed still counts as something to do, so the visit tries again instead
        // of idling.
        return purchase.has_value();
    }

    void Idle() {
        Run("claiming boosts", ClaimBoosts);
        Run("attracting customers", AttractCustomers);
        m_Hands.Wait(kIdleSeconds);
        BackToFloor();
    }

    // Only a Setback is caught; any other DriveError ends the play. BackToFloor stands outside the
    // try, so what it throws is not caught here either.
    bool Run(const std::string& name, const std::function<void(Hands&)>& errand) {
        bool hasWorked = true;
        try {
            errand(m_Hands);
        } catch (const Setback& setback) {
            m_LastSetback = name + ": " + setback.what();
            Log::Message("Player: day {:.2f}, setback in {}", Day(), m_LastSetback);
            ++Today().setbacks;
            --m_SetbacksLeft;
            hasWorked = false;
        }
        BackToFloor();
        return hasWorked;
    }

    void BackToFloor() {
        // Read first, so that a level that comes later still has its room opened before play ends.
        const int level = Level();
        // One entry for each level seen, opened on the first call and whenever the level has
        // changed.
        if (m_Diary.empty() || Today().level != level) {
            m_Diary.push_back({.level = level,
                               .day = Day(),
                               .minutesPlayed = (Time::Elapsed() - m_StartElapsed) / kMinute,
                               .builders = InventoryBase::GetTotalBuilderCount()});
            // The level-up panel takes a moment to open.
            m_Hands.Wait(1);
        }
        ReturnToFloor(m_Hands);
        NoteBalance();
    }

    void NoteBalance() {
        Today().highestBalance = std::max(Today().highestBalance, ToCoins(CPlayerData::m_CoinValue));
        const float units =
            std::max(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::IncreaseCustomerBuyLimit), 1.f);
        for (const EItemType item : InventoryBase::GetShownItemType()) {
            if (!Supply::IsCarried(item)) continue;
            const double sale = ToCoins(InventoryBase::GetItemPrice(item, InventoryBase::kNoShelf)) * units *
                                CPlayerData::GetEarningMultiplier();
            // Zero means that no sale has been noted yet; without that test the minimum would stay
            // at zero.
            if (Today().smallestSale == 0 || sale < Today().smallestSale) Today().smallestSale = sale;
        }
    }

    void StayAway(double seconds) {
        // A customer boost would count for the whole absence, and the figures are to show the game without that trick.
        m_Driver.RunUntil([] { return CustomerManager::Instance()->m_TimePerCustomerMin > 0; });
        m_Driver.Away(seconds);
        const auto& screen = *Scene::FindFirst<OfflineReportScreen>();
        if (!m_Driver.RunUntil([&] { return screen.m_IsScreenOpen; }))
            throw DriveError("no report came after time away");
        const OfflineReport& report = screen.GetReport();
        m_Supply.LearnDemand(report);
        // The level is not read again until the next visit, so these figures belong to the level
        // at which the player left.
        Today().earnedAway += ToCoins(report.totalEarning);
        Today().deliveryCosts += ToCoins(report.totalRestockCost);
        Today().secondsAway += seconds;
        Log::Message(
            "Player: day {:.2f}, level {}, {:.3g} coins, {} fame, {} gems; {} customers paid {:.3g} for {} units",
            Day(), Level(), ToCoins(CPlayerData::m_CoinValue), CPlayerData::m_FamePoint, CPlayerData::m_GemAmount,
            report.customerCount, ToCoins(report.totalEarning), Total(report.sales.sold));
    }

    // The days count from the entry of the present level, so each new level starts the 20 days
    // afresh.
    void RequireProgress() {
        if (Day() - Today().day < kMostDaysAtALevel) return;
        throw DriveError(fmt::format("still at level {} after {} days, with {:.0f} coins and {} fame; last setback: {}",
                                     Level(), kMostDaysAtALevel, ToCoins(CPlayerData::m_CoinValue),
                                     CPlayerData::m_FamePoint, m_LastSetback));
    }

    Driver& m_Driver;
    Hands m_Hands;
    int m_Goal;
    Supply m_Supply;
    Diary m_Diary;
    DateTime m_Start = Time::UtcNow();
    double m_StartElapsed = Time::Elapsed();
    double m_SecondsToNextVisit = 0;
    bool m_IsFirstVisit = true;
    int m_SetbacksLeft = 0;
    std::string m_LastSetback = "none";
};

}  // namespace

// A level out of range is refused before play begins, as no visit could reach it. If the counter
// already has the level, one visit still takes place, with its rewards and its stock.
Diary PlayToLevel(Driver& driver, int level) {
    if (level < 1 || level > kTopLevel) throw DriveError(fmt::format("the levels run from 1 to {}", kTopLevel));
    return Player(driver, level).Play();
}

}  // namespace mg::drive
