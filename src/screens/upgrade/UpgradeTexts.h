#pragma once

// How the build and upgrade screens write prices and waits.

#include <string>

#include "core/money/BigNumberValue.h"

namespace mg {

// "$12,500".
std::string PriceText(BigNumberValue money);
// "3h 5min", without the parts that are zero.
std::string DurationText(float seconds);

}  // namespace mg
