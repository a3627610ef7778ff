/*
 * Splits a price into five wheel readings, turns one of them and puts the price together again,
 * and writes prices and chances as text.
 */
#include "cards/sale/PriceWheels.h"

#include <array>

#include "core/player/GameInstance.h"
#include "engine/base/Math.h"
#include "engine/text/Localization.h"

namespace mg::sale {
namespace {

constexpr int kDigitCount = 10;
constexpr int kSuffixCount = 4;
// A little more than a tenth, so that rounding never loses the digit: 9 gives .99.
constexpr float kTenth = 0.11f;
constexpr float kLeastShownChance = 0.001f;

// Listed in the order of Wheel, whose values serve as indices here.
std::array<int, kWheelCount> Readings(BigNumberValue price) {
    return {GameInstance::GetDigit(price.value, 3), GameInstance::GetDigit(price.value, 2),
            GameInstance::GetDigit(price.value, 1), GameInstance::GetDecimal(price.value, 1), Ordinal(price.notation)};
}

}  // namespace

std::string WheelText(BigNumberValue price, Wheel wheel) {
    if (wheel != Wheel::Suffix) return std::to_string(Readings(price)[static_cast<int>(wheel)]);
    return price.notation == ENumberNotation::None ? "" : EnumName(price.notation);
}

// Each wheel wraps on its own and carries nothing over: 9 goes up to 0 and its neighbour stays.
// Adding the count keeps a step down from going negative, as (0 - 1 + 10) % 10 = 9.
BigNumberValue Turned(BigNumberValue price, Wheel wheel, int step) {
    auto readings = Readings(price);
    const int count = wheel == Wheel::Suffix ? kSuffixCount : kDigitCount;
    int& turned = readings[static_cast<int>(wheel)];
    turned = (turned + step + count) % count;
    const auto [hundreds, tens, ones, tenths, suffix] = readings;
    return {static_cast<ENumberNotation>(suffix),
            static_cast<float>(100 * hundreds + 10 * tens + ones) + kTenth * static_cast<float>(tenths)};
}

std::string PriceText(BigNumberValue price) {
    return price.IsLessThanOrEqualZero() ? "-" : "$" + GameInstance::GetBigNumberValueString(price);
}

std::string ChanceText(float sellChance) {
    if (sellChance <= 0) return Translate("Not For Sale"_t);
    // A tiny chance becomes either 0 or 0.1%: 0.0004 is written as 0%, and 0.0007 as 0.1%.
    if (sellChance < kLeastShownChance) sellChance = sellChance < kLeastShownChance / 2 ? 0 : kLeastShownChance;
    const float percent = static_cast<float>(RoundToInt(sellChance * 10'000)) / 100;
    // The decimal is dropped when it is zero: 0.1234 gives 12.3%, and 0.1204 gives 12%.
    const int decimals = GameInstance::GetDecimal(percent, 1) == 0 ? 0 : 1;
    return fmt::format("{} : {:.{}f}%", Translate("Sell Chance"_t), percent, decimals);
}

}  // namespace mg::sale
