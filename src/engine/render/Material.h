#pragma once

// How a mesh's own colours are shown.

#include "engine/base/Math.h"

namespace mg {

struct Material {
    // Multiplies the mesh's colours. An alpha below 1 makes it see-through.
    Color tint = kWhite;
    // Ignores the lights.
    bool unlit = false;

    bool operator==(const Material&) const = default;
};

}  // namespace mg
