#pragma once

// The list of goods to unlock and upgrade.

#include "core/content/ShopEnums.h"

namespace mg {

class ResearchList {
public:
    // Points at the row of `gotoObject`, unless that is None.
    virtual void OpenObjectScreen(EItemType gotoObject) = 0;
    virtual void CloseIfOpen() = 0;

protected:
    ~ResearchList() = default;
};

}  // namespace mg
