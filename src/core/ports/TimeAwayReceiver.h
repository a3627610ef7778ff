#pragma once

// Those who catch up on the time that the game was away, each a role of its own. They are told in the order below.
// Before a long pause is evaluated, the first three forget what finished earlier, so that the report shows only news.

namespace mg {

class TimeAwayReceiver {
public:
    virtual void EvaluateOfflineTimePassed(int timePassed) = 0;

protected:
    ~TimeAwayReceiver() = default;
};

class BuildTimeAway : public TimeAwayReceiver {
public:
    virtual void ResetUpgradedPlacedObject() = 0;
    // The layout is the last part of the shop to be set up. Nobody can catch up before.
    virtual bool IsLayoutLoaded() const = 0;
};

class VehicleTimeAway : public TimeAwayReceiver {
public:
    virtual void ResetUpgradedObject() = 0;
    virtual void ResetRestockedObject() = 0;
};

class ResearchTimeAway : public TimeAwayReceiver {
public:
    virtual void ResetUpgradedState() = 0;
};

class ReportTimeAway : public TimeAwayReceiver {};
class CustomerTimeAway : public TimeAwayReceiver {};
class BoostTimeAway : public TimeAwayReceiver {};

}  // namespace mg
