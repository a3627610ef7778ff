/*
 * Packs vertices into shared tables of normals and colours, with a pair of indices for each
 * vertex, and unpacks them again on request. A cube of one colour with 24 vertices keeps 6 normals
 * and 1 colour.
 */
#include "engine/render/Mesh.h"

#include <cstring>
#include <unordered_map>

namespace mg {
namespace {

// Keeps each distinct value once, by its bits, so that a vertex reads back exactly as it was given.
template <class T>
class Distinct {
public:
    explicit Distinct(std::vector<T>& values) : m_Values(values) {}

    std::uint32_t IndexOf(const T& value) {
        // Comparing bytes keeps 0 and -0 apart and lets a NaN match itself. T must have no
        // padding, whose bytes could make equal values differ.
        std::string key(sizeof(T), '\0');
        std::memcpy(key.data(), &value, sizeof(T));
        // The size is taken before the value is added, so it is the new value's index; a repeat
        // gets the index of the first.
        const auto [found, isNew] = m_Indices.try_emplace(std::move(key), static_cast<std::uint32_t>(m_Values.size()));
        if (isNew) m_Values.push_back(value);
        return found->second;
    }

private:
    std::vector<T>& m_Values;
    std::unordered_map<std::string, std::uint32_t> m_Indices;
};

}  // namespace

Mesh::Mesh(std::span<const Vertex> vertices, std::vector<std::uint32_t> indices) : m_Indices(std::move(indices)) {
    m_Positions.reserve(vertices.size());
    m_Looks.reserve(vertices.size());
    Distinct normals(m_Normals);
    Distinct colors(m_Colors);
    for (const Vertex& vertex : vertices) {
        m_Positions.push_back(vertex.position);
        m_Looks.push_back({normals.IndexOf(vertex.normal), colors.IndexOf(vertex.color)});
        m_Bounds.Include(vertex.position);
    }
    m_Normals.shrink_to_fit();
    m_Colors.shrink_to_fit();
    m_Indices.shrink_to_fit();
}

std::vector<Vertex> Mesh::Vertices() const {
    std::vector<Vertex> vertices;
    vertices.reserve(VertexCount());
    for (std::size_t i = 0; i < VertexCount(); ++i) vertices.push_back(VertexAt(i));
    return vertices;
}

}  // namespace mg
