/*
 * Turns the cost of a finished level into points, and passes builder counts and the finishing
 * sound on to the event queue and the sound manager.
 */
#include "shop/objects/UpgradeRules.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"

namespace mg {

namespace {

constexpr float kCoinsPerPoint = 1000;
constexpr int kSecondsPerPoint = 60;
constexpr int kFamePerPoint = 10;

}  // namespace

// For 25,000 coins, 150 seconds and 45 fame this gives 25 + 2 + 4 = 31. The cost is taken by
// value, so dividing it leaves the caller's untouched.
int UpgradePoints(BigNumberValue moneyCost, int seconds, int fameCost) {
    moneyCost.DivideValue(kCoinsPerPoint);
    return moneyCost.ToInt() + seconds / kSecondsPerPoint + std::max(fameCost, 0) / kFamePerPoint;
}

void AnnounceBuilderCount() {
    CEventManager::QueueEvent(CEventPlayer_BuilderCountUpdated(InventoryBase::GetAvailableBuilderCount(),
                                                               InventoryBase::GetTotalBuilderCount()));
}

void PlayUpgradeFinishedSound() { SoundManager::PlayAudio("SFX_New", 0.75f); }

}  // namespace mg
