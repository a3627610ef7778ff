#pragma once

// The curves along which an animated value travels.

#include "engine/base/Enum.h"

namespace mg {

// Step holds the old value until the end. Back and Elastic overshoot.
MG_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        OutQuint, InBack, OutBack, OutElastic, OutBounce);

// The part of the way covered at time `t`, which is limited to 0..1.
float Eased(Ease ease, float t);

}  // namespace mg
