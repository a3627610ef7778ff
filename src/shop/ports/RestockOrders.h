#pragma once

// The screen on which a vehicle's order is put together.

namespace mg {

class RestockOrders {
public:
    virtual void OpenRestockScreen(int arrayIndex) = 0;
    virtual void OnRestockerUpgradeComplete(int arrayIndex, int level) = 0;

protected:
    ~RestockOrders() = default;
};

}  // namespace mg
