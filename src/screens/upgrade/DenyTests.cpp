/*
 * Collects the reason why a purchase is refused. The tests pass their result to FailIf, which
 * records the reason and returns the object for the next test in the chain. The free functions
 * then decide what a reason means for the button, the log and the shortage pop-up.
 */
#include "screens/upgrade/DenyTests.h"

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/GameInstance.h"

namespace mg {

using enum EDenyActionIndex;

DenyTests& DenyTests::Money() {
    const bool fails = !m_Cost.HasMoney();
    // The text is put together just when it will be written. FailIf gets a view of a temporary
    // string that dies with this statement, so it must not keep it.
    return FailIf(
        fails, NotEnoughMoney,
        Logs(fails) ? "Not enough money, need " + GameInstance::GetBigNumberValueStringLongNumber(m_Cost.money) : "");
}

DenyTests& DenyTests::Fame() {
    const bool fails = !m_Cost.HasFame();
    return FailIf(fails, NotEnoughFame, Logs(fails) ? fmt::format("Not enough fame, need {}", m_Cost.fame) : "");
}

DenyTests& DenyTests::Gems() {
    const bool fails = !m_Cost.HasGems();
    return FailIf(fails, NotEnoughGem, Logs(fails) ? fmt::format("Not enough gem, need {}", m_Cost.gems) : "");
}

DenyTests& DenyTests::Builder(bool isRequired) {
    const int owned = InventoryBase::GetTotalBuilderCount();
    const int busy = InventoryBase::GetCurrentBuilderUsedCount();
    // With 2 builders, 1 busy passes and 2 busy fails. If no builder is required, the test passes
    // whatever the counts.
    const bool fails = isRequired && busy >= owned;
    return FailIf(fails, NotEnoughBuilder,
                  Logs(fails) ? fmt::format("Not enough builder, current InventoryBase.GetTotalBuilderCount {} "
                                            "m_UpgradingPlacedObjectList.Count {}",
                                            owned, busy)
                              : "");
}

DenyTests& DenyTests::MainCounterLevel() {
    const bool fails = InventoryBase::GetMainCounterLevel() < m_Cost.mainCounterLevel;
    return FailIf(
        fails, NotEnoughMainCounterLevel,
        Logs(fails) ? fmt::format("currentMainCounterLevel too low, require level {}", m_Cost.mainCounterLevel) : "");
}

DenyTests& DenyTests::FailIf(bool fails, EDenyActionIndex reason, std::string_view logLine) {
    // A passed test leaves the reason alone, or enough fame would wipe out a lack of money found
    // earlier in the chain.
    if (!fails) return *this;
    m_Reason = reason;
    // Checked here as well, since a screen may call FailIf directly with a line of its own.
    if (m_Logging == Logging::Verbose && !logLine.empty()) Log::Message("{}", logLine);
    return *this;
}

bool IsBlocking(EDenyActionIndex reason) {
    // A main counter level that is too low blocks, for example, as does a reached maximum level.
    return reason != None && reason != NotEnoughMoney && reason != NotEnoughGem && reason != NotEnoughFame &&
           reason != NotEnoughBuilder;
}

void LogRefusal(EDenyActionIndex reason) {
    Log::Message("Cannot upgrade, m_CannotUpgradeReasonIndex : {}", EnumName(reason));
}

// Reasons other than these three raise nothing, a missing builder among them.
void RaiseShortage(EDenyActionIndex reason) {
    const auto raise = [](ECurrencyType currency) {
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(static_cast<int>(currency)));
    };
    if (reason == NotEnoughMoney) raise(ECurrencyType::Gold);
    if (reason == NotEnoughGem) raise(ECurrencyType::Gem);
    if (reason == NotEnoughFame) raise(ECurrencyType::FamePoint);
}

}  // namespace mg
