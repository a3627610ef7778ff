#pragma once

// What gems can buy, from the table that the server charges by.

#include <vector>

#include "core/content/CardEnums.h"
#include "core/events/ScreenEvents.h"
#include "core/money/BigNumberValue.h"

namespace mg {

// Coins, or one foil pack.
struct Offer {
    EShopItem shopItem;
    int gemCost;
    BigNumberValue coins;
    ECollectionPackType packType = ECollectionPackType::None;

    bool IsPack() const { return packType != ECollectionPackType::None; }
};

std::vector<Offer> LoadOffers();

}  // namespace mg
