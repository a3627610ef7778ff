#pragma once

#include <string>

namespace mg {

// The device's notices that a build or upgrade has finished. `enumName` and `arrayIndex` together name a notice.
class UpgradeNotices {
public:
    virtual void PushNotiUpgradeTime(float secondsLeft, const std::string& enumName, const std::string& name,
                                     int arrayIndex, int level) = 0;
    virtual void CancelUpgradeTimePush(const std::string& enumName, int arrayIndex) = 0;

protected:
    ~UpgradeNotices() = default;
};

}  // namespace mg
