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
    Mesh Take() { return std::move(m_Mesh); }

private:
    Undersides m_Undersides;
    Mesh m_Mesh;
};

}  // namespace mg::recipe
