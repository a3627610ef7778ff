#pragma once

// What the inventory asks about the live delivery vehicles. The vehicle manager plays this role.

namespace mg {

class LiveVehicles {
public:
    virtual ~LiveVehicles() = default;

    // The vehicles being unlocked or upgraded.
    virtual int GetCurrentUpgradingObjectCount() const = 0;
};

}  // namespace mg
