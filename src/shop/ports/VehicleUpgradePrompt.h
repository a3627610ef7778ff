#pragma once

// The pop-up that confirms a vehicle's unlock or upgrade.

namespace mg {

class VehicleUpgradePrompt {
public:
    virtual void OpenRestockerUpgradeScreen(int arrayIndex) = 0;

protected:
    ~VehicleUpgradePrompt() = default;
};

}  // namespace mg
