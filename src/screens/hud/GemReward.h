#pragma once

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "screens/hud/CurrencyParticleSpawnerManager.h"

namespace mg {

// Mirrors gems that the server has granted. The journal does it as it applies a reward, unless the server's balance
// that has been read since holds them already.
inline void MirrorGrantedGems(int gems, bool mirrorsGems) {
    if (mirrorsGems && gems > 0) CEventManager::QueueEvent(CEventPlayer_AddGem(gems, false));
}

// Lets gems that the server has granted fly to their counter.
inline void ShowGemsFlying(int gems) {
    if (gems > 0) CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gems);
}

}  // namespace mg
