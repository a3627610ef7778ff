#pragma once

// The screen on which a vehicle's order is put together.

namespace mg {

class RestockOrders {
public:
    virtual void OpenRestockScreen(int arrayIndex) = 0;
    virtual void OnRestockerUpgradeComplete(int arrayIndex, int level) = 0;
    // Finishes the vehicle's delivery for gems, without opening the screen.
    virtual void WorldUIInstantGemFinishRestocking(int arrayIndex) = 0;

protected:
    ~RestockOrders() = default;
};

}  // namespace mg
