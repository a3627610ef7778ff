#pragma once

// The rules of the price editor: how its five wheels read and change a price, and how prices and chances are written.

#include <string>

#include "core/money/BigNumberValue.h"

namespace mg::sale {

enum class Wheel { Hundreds, Tens, Ones, Tenths, Suffix };
inline constexpr int kWheelCount = 5;

std::string WheelText(BigNumberValue price, Wheel wheel);
// The price after one step, 1 up or -1 down. It is left as the wheels show it, such as 0.55K, and not normalised.
BigNumberValue Turned(BigNumberValue price, Wheel wheel, int step);

std::string PriceText(BigNumberValue price);
std::string ChanceText(float sellChance);

}  // namespace mg::sale
