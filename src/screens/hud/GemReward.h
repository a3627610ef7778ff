#pragma once

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"

namespace mg {

// Mirrors gems that the server has granted, and lets them fly to their counter.
inline void RewardGems(int gems) {
    if (gems <= 0) return;
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gems);
    CEventManager::QueueEvent(CEventPlayer_AddGem(gems, false));
}

}  // namespace mg
