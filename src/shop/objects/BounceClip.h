#pragma once

#include "engine/anim/AnimationClip.h"

namespace mg {

// Squashes and stretches a node about its origin, which should lie on the ground.
inline const AnimationClip& BounceClip() {
    static const AnimationClip clip = AnimationClip("Bounce").Scale(
        "", {{0, 1}, {0.08f, {1.12f, 0.8f, 1.12f}}, {0.2f, {0.94f, 1.16f, 0.94f}}, {0.42f, 1, Ease::OutBack}});
    return clip;
}

}  // namespace mg
