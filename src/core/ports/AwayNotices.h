#pragma once

// The local notifications that call the player back to the shop.

#include <cstdint>

namespace mg {

class AwayNotices {
public:
    virtual void PushNotiNextDay(std::int64_t seconds) = 0;
    virtual void PushLongTimeOffline(std::int64_t seconds) = 0;
    virtual void CancelNextDayPush() = 0;
    virtual void CancelNextSeasonPush() = 0;
    virtual void CancelLongTimeOfflinePush() = 0;
    virtual void CancelAllUpgradeTimePush() = 0;
    virtual void CancelAllPush() = 0;

protected:
    ~AwayNotices() = default;
};

}  // namespace mg
