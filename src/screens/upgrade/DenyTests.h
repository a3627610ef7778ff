#pragma once

// Why a build, an upgrade or a finish is refused. A screen chains the tests in its own order, and the last one that
// fails gives the reason:
//
//     DenyTests(cost).FailIf(level >= maxLevel, EDenyActionIndex::MaxLevel).Money().Fame().MainCounterLevel().Reason()

#include <string_view>

#include "core/content/DenyAction.h"
#include "screens/upgrade/UpgradeCost.h"

namespace mg {

class DenyTests {
public:
    // A list tests every one of its rows, and would flood the log.
    enum class Logging { Verbose, Quiet };

    explicit DenyTests(const UpgradeCost& cost, Logging logging = Logging::Verbose)
        : m_Cost(cost), m_Logging(logging) {}

    DenyTests& Money();
    DenyTests& Fame();
    DenyTests& Gems();
    DenyTests& Builder(bool isRequired);
    DenyTests& MainCounterLevel();
    DenyTests& FailIf(bool fails, EDenyActionIndex reason, std::string_view logLine = {});

    EDenyActionIndex Reason() const { return m_Reason; }

private:
    // A line is written only for a test that fails into a log that wants it: a list tests its rows every second.
    bool Logs(bool fails) const { return fails && m_Logging == Logging::Verbose; }

    UpgradeCost m_Cost;
    Logging m_Logging;
    EDenyActionIndex m_Reason = EDenyActionIndex::None;
};

// Whether the reason greys the button. A shortage does not: pressing leads to a way out of it.
bool IsBlocking(EDenyActionIndex reason);
void LogRefusal(EDenyActionIndex reason);
// Raises the not-enough pop-up when the reason is a lack of coins, gems or fame.
void RaiseShortage(EDenyActionIndex reason);

}  // namespace mg
