#include "core/ui/GivesWayToInterface.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

constexpr float kFadePerSecond = 6;

const Node* CanvasNodeOf(const Node& node) {
    const Node* holder = &node;
    while (holder && !holder->Get<Canvas>()) holder = holder->Parent();
    return holder;
}

}  // namespace

Rect ScreenRectOf(const Node& node) {
    const Node* canvasNode = CanvasNodeOf(node);
    const Camera* camera = Camera::Main();
    if (!node.GetRect()) return {};
    if (!canvasNode || !canvasNode->Get<Canvas>()->IsInWorld()) return node.GetRect()->WorldRect();
    if (!camera) return {};
    // Drawn as it stands, but turned to face the camera.
    const Mat4 toWorld = canvasNode->WorldMatrix();
    const Mat4 toFacing = glm::mat4_cast(camera->GetNode().Rotation());
    Mat4 facing = toWorld;
    for (int axis = 0; axis < 3; ++axis) facing[axis] = toFacing[axis] * glm::length(toWorld[axis]);
    const Mat4 toScreen = facing * glm::inverse(toWorld) * node.WorldMatrix();
    const Rect local = node.GetRect()->LocalRect();
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 point = camera->WorldToScreenPoint(Vec3(toScreen * Vec4(corner, 0, 1)));
        if (point.z <= 0) return {};
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds;
}

void GivesWayToInterface::Update() {
    if (!m_Shape) return;
    const Rect shown = ScreenRectOf(*m_Shape);
    const auto covers = [](Vec2 point) { return UIPointer::HitTest(point) != nullptr; };
    m_IsCovered = !shown.IsEmpty() && (covers(shown.min) || covers(shown.max) || covers(shown.Center()) ||
                                       covers({shown.min.x, shown.max.y}) || covers({shown.max.x, shown.min.y}));
    CanvasGroup& group = CanvasGroup::Of(GetNode());
    const float step = std::exchange(m_Snaps, false) ? 1 : kFadePerSecond * Time::Delta();
    group.m_Alpha = m_IsCovered ? std::max(group.m_Alpha - step, 0.f) : std::min(group.m_Alpha + step, 1.f);
}

}  // namespace mg
