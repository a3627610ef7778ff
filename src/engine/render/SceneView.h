#pragma once

// What one camera sees of the scene: the live things on its layers, with their places in the world.

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace mg {

class BlobShadow;
class Camera;
class Canvas;
class Component;
class MeshRenderer;
class Node;
class ParticleSystem;
struct Bounds;

template <class T>
struct Placed {
    const T* component;
    Mat4 toWorld;
};

class SceneView {
public:
    explicit SceneView(const Camera& camera);

    bool IsEmpty() const { return meshes.empty() && shadows.empty() && particles.empty() && boards.empty(); }

    Mat4 toClip;
    // Turns something that lies in its own x-y plane to the camera.
    Mat4 toFacing;
    // Only those within the view.
    std::vector<Placed<MeshRenderer>> meshes;
    std::vector<Placed<BlobShadow>> shadows;
    std::vector<Placed<ParticleSystem>> particles;
    // World canvases in drawing order. A board keeps its node's rotation and can be hidden by what stands before it;
    // a label faces the camera and is drawn over the world.
    std::vector<Placed<Canvas>> boards;
    std::vector<Placed<Canvas>> labels;

private:
    void Visit(const Node& node, const Mat4& parentToWorld);
    void Take(const Component& component, const Mat4& toWorld);
    void TakeCanvas(const Canvas& canvas, const Mat4& toWorld);
    bool Sees(const Bounds& bounds, const Mat4& toWorld) const;

    const Camera* m_Camera;
    std::array<Vec4, 6> m_Frustum;
};

}  // namespace mg
