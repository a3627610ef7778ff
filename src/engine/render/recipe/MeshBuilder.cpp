/*
 * Places a shape's faces, works out their normals and appends them to one mesh as triangle fans.
 * Faces share no vertices, so that each can have its own normals and colour.
 */
#include "engine/render/recipe/MeshBuilder.h"

#include <algorithm>

namespace mg::recipe {
namespace {

// About 18 degrees from straight down.
constexpr float kUndersideNormalY = -0.95f;
// Faces of a round shape that meet more sharply than this cosine keep their edge.
constexpr float kCreaseCosine = 0.35f;

// A mirroring placement turns the order of corners round, which would make faces look inwards;
// reversing them restores it.
Shape Placed(Shape shape, const Mat4& placement) {
    const bool isMirrored = glm::determinant(placement) < 0;
    for (Face& face : shape) {
        for (Vec3& corner : face.corners) corner = placement * Vec4(corner, 1);
        if (isMirrored) std::ranges::reverse(face.corners);
    }
    return shape;
}

// Sums the normals of the faces that have exactly this corner and turn less than about 70 degrees
// from `own`. The face itself is among them, so the sum is not zero.
Vec3 BlendedNormal(const Shape& shape, const std::vector<Vec3>& normals, Vec3 own, Vec3 corner) {
    Vec3 sum(0);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (glm::dot(normals[i], own) > kCreaseCosine && std::ranges::count(shape[i].corners, corner))
            sum += normals[i];
    }
    return glm::normalize(sum);
}

}  // namespace

void MeshBuilder::Add(const ReadShape& shape, const Mat4& placement, Color color, Color topColor) {
    Shape faces = Placed(shape.faces, placement);
    // Faces without area have to go first, as their normals cannot be normalised.
    std::erase_if(faces, [](const Face& face) { return glm::length(face.AreaNormal()) == 0; });
    std::vector<Vec3> normals;
    for (const Face& face : faces) normals.push_back(glm::normalize(face.AreaNormal()));

    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Face& face = faces[i];
        // Skipped only now, so that dropped undersides still count in the blended normals of their
        // neighbours.
        if (m_Undersides == Undersides::Drop && normals[i].y < kUndersideNormalY) continue;

        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        for (const Vec3 corner : face.corners) {
            const Vec3 normal = shape.isRound ? BlendedNormal(faces, normals, normals[i], corner) : normals[i];
            m_Vertices.push_back({corner, normal, face.isTop ? topColor : color});
        }
        for (std::uint32_t corner = 2; corner < face.corners.size(); ++corner) {
            m_Indices.insert(m_Indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

}  // namespace mg::recipe
