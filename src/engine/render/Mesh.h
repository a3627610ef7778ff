#pragma once

// Coloured triangles as the CPU holds them. The meshes of models never change and live as long as the process, so
// their addresses identify them.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace mg {

// An upright box. A new one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
};

struct Mesh {
    std::vector<Vertex> vertices;
    // Three for each triangle a, b, c. cross(b - a, c - a) points out of its front, so the front is seen clockwise.
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace mg
