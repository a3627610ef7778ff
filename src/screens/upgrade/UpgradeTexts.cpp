/*
 * Formats prices and waits through GameInstance, so that the upgrade screens share one way of
 * writing them.
 */
#include "screens/upgrade/UpgradeTexts.h"

#include "core/player/GameInstance.h"

namespace mg {

std::string PriceText(BigNumberValue money) { return "$" + GameInstance::GetBigNumberValueStringLongNumber(money); }

std::string DurationText(float seconds) { return GameInstance::GetTimeString(seconds, true, true, true, false, true); }

}  // namespace mg
