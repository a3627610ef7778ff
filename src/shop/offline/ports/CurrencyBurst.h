#pragma once

// Sends coins, gems or fame flying to their counter. The currency particle spawner plays this role.

#include "core/events/CurrencyEvents.h"

namespace mg {

class CurrencyBurst {
public:
    virtual void StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack, bool spawnInstantly) = 0;

protected:
    ~CurrencyBurst() = default;
};

}  // namespace mg
