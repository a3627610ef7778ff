#include "core/content/SaleCardData.h"

#include <algorithm>

#include "core/player/CPlayerData.h"

namespace mg {
namespace {

// A card sells for certain at up to this many coins for each point of its fame.
constexpr int kCoinsPerFame = 5;
constexpr float kHopelessChance = 0.0005f;
constexpr float kHopelessMaxTime = 1'296'000;
constexpr float kHighestBuyChance = 0.75f;
constexpr float kPriceWeight = 0.9f;
constexpr float kWaitWeight = 0.5f;

}  // namespace

float SaleCardData::PreviewSellChance(BigNumberValue sellPrice) const {
    if (!HasCard()) return 0;
    auto worth =
        BigNumberValue::FromFloat(static_cast<float>(kCoinsPerFame * CPlayerData::GetCardFameAmount(*cardData)));
    return std::min(1.f, worth.DivideValuePercentage(sellPrice));
}

float SaleCardData::GetSellChance(BigNumberValue sellPrice) { return baseSellChance = PreviewSellChance(sellPrice); }

float SaleCardData::GetMaxTime(float sellChance) {
    if (sellChance < kHopelessChance) return kHopelessMaxTime;
    const float time = (1 - sellChance) * 3600 + 60;
    // Two hours more for each tenth of a percent below 1 %; else half an hour for each percent below 10 %.
    if (sellChance < 0.01f) return time + (0.01f - sellChance) / 0.001f * 7200;
    if (sellChance < 0.1f) return time + (0.1f - sellChance) / 0.01f * 1800;
    return time;
}

float SaleCardData::GetCustomerBuyChance() const {
    if (baseSellChance < kHopelessChance) return 0;
    return std::min(kHighestBuyChance, kPriceWeight * baseSellChance + kWaitWeight * timePassed / maxTime);
}

}  // namespace mg
