#pragma once

namespace mg {

// The restock screen, as far as it follows a vehicle's timers. Times are in seconds.
class VehicleProgress {
public:
    virtual void UpdateUpgradeTimePassed(int index, float passed, float total) = 0;
    virtual void UpdateRestockTimePassed(int index, float passed, float total) = 0;
    // The slot of the vehicle that the screen shows.
    virtual int GetCurrentSelectedShelfIndex() const = 0;
    virtual void EvaluateRestockingUI() = 0;

protected:
    ~VehicleProgress() = default;
};

}  // namespace mg
