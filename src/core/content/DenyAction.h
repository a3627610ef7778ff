#pragma once

// Why a build, an upgrade, an unlock or a research is refused.

#include "engine/base/Enum.h"

namespace mg {

MG_ENUM(EDenyActionIndex, None, NotEnoughMoney, NotEnoughGem, NotEnoughFame, NotEnoughBuilder,
        NotEnoughMainCounterLevel, RestockerOutDelivery, RestockerUpgrading, MaxObjectCount, MaxLevel,
        AnotherItemUpgrading, RequireBuildAllObjectFirst, WaitServerCallback);

}  // namespace mg
