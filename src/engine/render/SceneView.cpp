/*
 * Walks the scene once for one camera and sorts what it finds into lists for drawing. The
 * constructor works out the clip matrix and the frustum, then Visit carries world matrices down
 * the tree and Take files live components by kind. The canvases are sorted last. The lists hold
 * plain pointers, so a view must not outlive the components it found.
 */
#include "engine/render/SceneView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace mg {

SceneView::SceneView(const Camera& camera)
    : toClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      toFacing(glm::mat4_cast(camera.GetNode().Rotation())),
      m_Camera(&camera) {
    const Mat4 rows = glm::transpose(toClip);
    // A clip point is inside when -w <= x <= w, so sides 0 and 1 are w - x and w + x; y and z
    // follow in the same way.
    for (int side = 0; side < 6; ++side) m_Frustum[side] = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
    Visit(Scene::Root(), Mat4(1));

    // Lower sort orders come first, then larger w: at w 10 and 4 the keys are -10 and -4, so the
    // farther canvas is drawn first.
    const auto rank = [this](const Placed<Canvas>& canvas) {
        return std::pair(canvas.component->SortOrder(), -(toClip * canvas.toWorld[3]).w);
    };
    std::ranges::stable_sort(boards, {}, rank);
    std::ranges::stable_sort(labels, {}, rank);
}

void SceneView::Visit(const Node& node, const Mat4& parentToWorld) {
    if (!node.IsActiveSelf()) return;
    const Mat4 toWorld = parentToWorld * node.LocalMatrix();
    // The mask leaves out this node's own components only; its children are still visited.
    if (m_Camera->m_CullingMask & LayerBit(node.Layer())) {
        for (const auto& component : node.Components()) {
            if (component->IsActiveAndEnabled()) Take(*component, toWorld);
        }
    }
    // A canvas draws what is below it.
    if (node.GetRect() && node.GetRect()->OwnCanvas()) return;
    for (const auto& child : node.Children()) Visit(*child, toWorld);
}

void SceneView::Take(const Component& component, const Mat4& toWorld) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
        const Mesh* mesh = renderer->GetMesh();
        const bool shows = mesh && renderer->GetMaterial().tint.a > 0;
        if (shows && Sees(mesh->GetBounds(), toWorld)) meshes.push_back({renderer, toWorld});
    } else if (const auto* shadow = dynamic_cast<const BlobShadow*>(&component)) {
        shadows.push_back({shadow, toWorld});
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component)) {
        if (!system->Particles().empty() && !system->GetNode().GetRect()) particles.push_back({system, toWorld});
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        if (canvas->IsInWorld()) TakeCanvas(*canvas, toWorld);
    }
}

void SceneView::TakeCanvas(const Canvas& canvas, const Mat4& toWorld) {
    if (!canvas.m_FacesCamera) return boards.push_back({&canvas, toWorld});
    Mat4 facing = toWorld;
    // Each axis keeps its length but takes the camera's direction; the position in column 3 stays.
    for (int axis = 0; axis < 3; ++axis) facing[axis] = toFacing[axis] * glm::length(toWorld[axis]);
    labels.push_back({&canvas, facing});
}

bool SceneView::Sees(const Bounds& bounds, const Mat4& toWorld) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return !bounds.IsEmpty() && std::ranges::all_of(m_Frustum, [&](const Vec4& side) {
        // In the mesh's own space the box is tested by its corner farthest along the plane's
        // normal: a centre at -1 with a reach of 1.5 gives 0.5 and is kept.
        const Vec4 plane = side * toWorld;
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) > 0;
    });
}

}  // namespace mg
