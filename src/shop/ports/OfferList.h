#pragma once

// The screen of offers that are paid for with gems.

#include "core/events/ScreenEvents.h"

namespace mg {

class OfferList {
public:
    virtual void OpenIfClosed() = 0;
    virtual void ScrollToOffer(EShopItem shopItem, bool instantSnapToPos, float offsetY) = 0;
    virtual void HighlightShopItem(EShopItem shopItem) = 0;

protected:
    ~OfferList() = default;
};

}  // namespace mg
