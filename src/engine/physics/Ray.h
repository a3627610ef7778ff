#pragma once

// A half-line through the world, and the sets of layers by which rays and cameras choose nodes.

#include <cstdint>

#include "engine/base/Math.h"

namespace mg {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

struct Ray {
    Vec3 origin{0};
    // Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace mg
