#pragma once

// The stream of stars that runs over the interface as a pack is torn open.

#include "engine/base/Math.h"

namespace mg {

class StarStream {
public:
    virtual void SpawnParticleMove(Vec3 movePos, float time) = 0;

protected:
    ~StarStream() = default;
};

}  // namespace mg
