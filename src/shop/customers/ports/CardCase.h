#pragma once

// What customers need of the display case in which single cards are sold. Its screen plays this role.

#include "core/money/BigNumberValue.h"

namespace mg {

class CardCase {
public:
    // Nobody buys while the player arranges the case.
    virtual bool IsScreenOpen() const = 0;
    // Credits the price and takes the card off the case.
    virtual BigNumberValue OnCardSold(int index, int amount) = 0;

protected:
    ~CardCase() = default;
};

}  // namespace mg
