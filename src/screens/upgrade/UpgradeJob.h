#pragma once

// The running build, unlock or upgrade of one placed object or vehicle. It stands for that one level: once the level is
// reached the job is over, even if the next upgrade has begun.

#include <optional>

#include "engine/scene/Handle.h"
#include "online/backend/CallJournal.h"

namespace mg {

class PlacedObjectDisplay;
class RestockerObject;

class UpgradeJob {
public:
    UpgradeJob() = default;
    explicit UpgradeJob(PlacedObjectDisplay& object);
    explicit UpgradeJob(RestockerObject& vehicle);

    bool IsRunning() const;
    int TargetLevel() const { return m_Level + 1; }
    // 0 once it is over.
    int GemCost() const;
    // Does nothing once it is over.
    void Finish() const;

    // A finish paid for with gems, as the journal keeps it, and its applier.
    static constexpr std::string_view kPaidFinish = "FinishUpgrade";
    PaidEffect PaidFinish() const;
    static void ApplyPaidFinish(const PaidOutcome& outcome, const std::vector<int>& args, bool mirrorsGems);
    static bool IsPaidFinishDue(const std::vector<int>& args);

private:
    // The job that a paid finish names, if it is still that one.
    static std::optional<UpgradeJob> OfPaidFinish(const std::vector<int>& args);

    Handle<PlacedObjectDisplay> m_Object;
    Handle<RestockerObject> m_Vehicle;
    int m_Level = 0;
};

}  // namespace mg
