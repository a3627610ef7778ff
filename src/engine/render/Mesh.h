#pragma once

// Coloured triangles as the CPU holds them. The meshes of models never change and live as long as the process, so
// their addresses identify them. A mesh keeps each distinct normal and colour once, as the corners of a face share
// theirs and a model has few colours, so that all the models together take a third of the memory of their vertices.

#include <cstdint>
#include <limits>
#include <span>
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

class Mesh {
public:
    Mesh() = default;
    // The bounds are those of the vertices.
    Mesh(std::span<const Vertex> vertices, std::vector<std::uint32_t> indices);

    std::size_t VertexCount() const { return m_Positions.size(); }
    // Exactly as it was given.
    Vertex VertexAt(std::size_t index) const {
        const auto [normal, color] = m_Looks[index];
        return {m_Positions[index], m_Normals[normal], m_Colors[color]};
    }
    std::vector<Vertex> Vertices() const;

    // Three for each triangle a, b, c. cross(b - a, c - a) points out of its front, so the front is seen clockwise.
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const Bounds& GetBounds() const { return m_Bounds; }
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }

private:
    struct Look {
        std::uint32_t normal, color;
    };

    std::vector<Vec3> m_Positions;
    std::vector<Look> m_Looks;
    std::vector<Vec3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<std::uint32_t> m_Indices;
    Bounds m_Bounds;
};

}  // namespace mg
