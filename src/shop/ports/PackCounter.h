#pragma once

// Whatever shows how many unopened card packs the player has.

namespace mg {

class PackCounter {
public:
    virtual void EvaluateCardPackAmountUI() = 0;

protected:
    ~PackCounter() = default;
};

}  // namespace mg
