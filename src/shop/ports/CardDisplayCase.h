#pragma once

// The screen on which single cards are put up for sale, and through which customers buy them.

#include "core/money/BigNumberValue.h"

namespace mg {

class CardDisplayCase {
public:
    virtual void OpenScreen() = 0;
    virtual bool IsScreenOpen() const = 0;
    // Takes the card off the case, and gives the coins that it has credited.
    virtual BigNumberValue OnCardSold(int index, int amount) = 0;

protected:
    ~CardDisplayCase() = default;
};

}  // namespace mg
