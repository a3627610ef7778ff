#pragma once

// The pop-up that confirms a research.

#include "core/content/ShopEnums.h"

namespace mg {

class ItemUpgradePrompt {
public:
    virtual void OpenUpgradeScreen(EItemType itemType) = 0;

protected:
    ~ItemUpgradePrompt() = default;
};

}  // namespace mg
