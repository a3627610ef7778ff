#pragma once

// A perspective view of the world along its node's +z. Live cameras draw in order of depth: the first paints the
// background, and each later one draws its layers on top of everything before it.

#include <span>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace mg {

class Camera : public Component {
public:
    // The live camera of least depth; null when there is none.
    static Camera* Main();
    // The live cameras, in drawing order.
    static std::vector<Camera*> All();

    // Pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same for each, finding the camera's place once.
    void WorldToScreenPoints(std::span<Vec3> points) const;
    // The camera's place and view, found once for the points of many calls while it stands still.
    struct Sight {
        Quat rotation;
        Vec3 position;
        Vec2 halfExtent;
        void WorldToScreenPoints(std::span<Vec3> points) const;
    };
    Sight Look() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // From the bottom edge to the top edge, in degrees.
    float m_FieldOfView = 35;
    float m_NearClip = 0.5f;
    float m_FarClip = 500;
    LayerMask m_CullingMask = kAllLayers;
    int m_Depth = 0;
    Color m_BackgroundColor = Color::Hex(0x9BD47A);

private:
    void OnEnable() override;
    void OnDisable() override;
    // Half the width and half the height of the view, one unit ahead.
    Vec2 HalfExtent() const;
};

}  // namespace mg
