/*
 * Finds the nearest box that a ray enters. Colliders join a shared list when enabled and leave it
 * when disabled; a raycast walks that list, filters by layer and asks each box for its distance.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace mg {
namespace {

std::vector<Handle<BoxCollider>> liveColliders;

}  // namespace

void BoxCollider::OnEnable() { liveColliders.emplace_back(this); }

void BoxCollider::OnDisable() {
    std::erase_if(liveColliders, [this](const BoxCollider* collider) { return !collider || collider == this; });
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The direction is left unnormalised in the box's space, so distances stay those of the world.
    const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - m_Center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // A node scaled to nothing has no inverse and can yield NaN. The min and max below would pass
    // over such an axis as if it set no limit.
    if (glm::any(glm::isnan(origin + direction))) return std::nullopt;

    const Vec3 half = glm::abs(m_Size) * 0.5f;
    float leave = std::numeric_limits<float>::infinity();
    float enter = -leave;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces lies between them all along or never.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // With half 0.5, origin -3 and direction 1, the ray is between the faces from 2.5 to 3.5.
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : liveColliders) {
        if (!collider || !(layers & LayerBit(collider->GetNode().Layer()))) continue;
        const auto distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // Lowering the limit makes farther boxes fail the test above; at equal distances the later
        // one wins.
        maxDistance = *distance;
        nearest = RaycastHit{collider, ray.PointAt(*distance), *distance};
    }
    return nearest;
}

}  // namespace mg
