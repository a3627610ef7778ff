#pragma once

// Gathers placed and painted shapes into one mesh.

#include "engine/render/Mesh.h"
#include "engine/render/recipe/ShapeReader.h"

namespace mg::recipe {

// The camera never looks from below, so only what may tip over needs its undersides.
enum class Undersides { Keep, Drop };

class MeshBuilder {
public:
    explicit MeshBuilder(Undersides undersides) : m_Undersides(undersides) {}

    void Add(const ReadShape& shape, const Mat4& placement, Color color, Color topColor);
    Mesh Take() { return Mesh(m_Vertices, std::move(m_Indices)); }

private:
    Undersides m_Undersides;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace mg::recipe
