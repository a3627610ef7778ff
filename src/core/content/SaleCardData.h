#pragma once

// One slot of the display case. Field names and order are part of the save format.

#include <optional>

#include "core/content/CardData.h"
#include "core/money/BigNumberValue.h"

namespace mg {

struct SaleCardData {
    std::optional<CardData> cardData{};
    int amount = 0;
    int currencyType = 0;
    ENumberNotation priceNotation{};
    float priceAmount = 0;
    int gemAmount = 0;
    // Seconds on show at the current price.
    float timePassed = 0;
    // Seconds after which the wait has its full effect on the chance.
    float maxTime = 0;
    float baseSellChance = 0;

    bool HasCard() const { return cardData && cardData->monsterType != EMonsterType::None; }
    BigNumberValue GetPrice() const { return {priceNotation, priceAmount}; }
    // How likely the card is to sell at a price, from 0 to 1. Only the second keeps it, as `baseSellChance`.
    float PreviewSellChance(BigNumberValue sellPrice) const;
    float GetSellChance(BigNumberValue sellPrice);
    static float GetMaxTime(float sellChance);
    // The chance, from 0 to 1, that a customer who stops at the case buys this card.
    float GetCustomerBuyChance() const;

    bool operator==(const SaleCardData&) const = default;
};

}  // namespace mg
