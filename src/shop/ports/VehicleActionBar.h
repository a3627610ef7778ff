#pragma once

namespace mg {

class RestockerObject;

// The action bar, as far as the vehicles need it. It ignores news of a vehicle that it does not show.
class VehicleActionBar {
public:
    virtual void OnSelectRestocker(RestockerObject& vehicle) = 0;
    virtual void OnExitRestocker() = 0;
    virtual void OnStartRestockerUpgrade(RestockerObject& vehicle) = 0;
    virtual void OnEndRestockerUpgrade(RestockerObject& vehicle) = 0;
    virtual void OnStartRestockingItem(RestockerObject& vehicle) = 0;
    virtual void OnEndRestockingItem(RestockerObject& vehicle) = 0;
    virtual void OnCollectRestockedItem(RestockerObject& vehicle) = 0;

protected:
    ~VehicleActionBar() = default;
};

}  // namespace mg
