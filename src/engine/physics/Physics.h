#pragma once

// Boxes that rays can hit: how a touch finds the floor or an object.

#include <limits>
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace mg {

// A box in its node's space, on its node's layer.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : m_Size(size), m_Center(center) {}

    // How far along the ray it enters the box. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 m_Size;
    Vec3 m_Center;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Handle<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

// The nearest live collider on one of the layers.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers,
                                  float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace Physics
}  // namespace mg
