#include "core/ui/GivesWayToInterface.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

constexpr float kFadePerSecond = 6;

const Canvas* CanvasOf(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->Parent()) {
        if (holder->GetRect() && holder->GetRect()->OwnCanvas()) return holder->GetRect()->OwnCanvas();
    }
    return nullptr;
}

// Node::WorldMatrix of a node within `ancestor`, from the ancestor's own: the same products in the same order, without
// working out the ancestor's a second time from the root.
Mat4 WorldMatrixWithin(const Node& node, const Node& ancestor, const Mat4& ancestorToWorld) {
    if (&node == &ancestor) return ancestorToWorld;
    return WorldMatrixWithin(*node.Parent(), ancestor, ancestorToWorld) * node.LocalMatrix();
}

}  // namespace

Rect ScreenRectOf(const Node& node) { return ScreenRects().Of(node); }

ScreenRects::ScreenRects(const Node* holder) : m_Camera(Camera::Main()), m_Holder(holder) {
    if (m_Camera) m_Sight = m_Camera->Look();
    if (m_Holder) m_HolderToWorld = m_Holder->WorldMatrix();
}

Rect ScreenRects::Of(const Node& node) const {
    const Canvas* canvas = CanvasOf(node);
    if (!node.GetRect()) return {};
    if (!canvas || !canvas->IsInWorld()) return node.GetRect()->WorldRect();
    if (!m_Camera) return {};
    // Drawn as it stands, but turned to face the camera.
    const Node& canvasNode = canvas->GetNode();
    const Mat4 toWorld = m_Holder && canvasNode.IsWithin(*m_Holder)
                             ? WorldMatrixWithin(canvasNode, *m_Holder, m_HolderToWorld)
                             : canvasNode.WorldMatrix();
    const Mat4 toFacing = glm::mat4_cast(m_Sight.rotation);
    Mat4 facing = toWorld;
    for (int axis = 0; axis < 3; ++axis) facing[axis] = toFacing[axis] * glm::length(toWorld[axis]);
    const Mat4 toScreen = facing * glm::inverse(toWorld) * WorldMatrixWithin(node, canvasNode, toWorld);
    const Rect local = node.GetRect()->LocalRect();
    std::array<Vec3, 4> points;
    const Vec2 corners[] = {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)};
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = Vec3(toScreen * Vec4(corners[i], 0, 1));
    m_Sight.WorldToScreenPoints(points);
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 point : points) {
        if (point.z <= 0) return {};
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds;
}

// Only the part on the screen is asked about: beyond its edges lie the menu's other pages, which nobody sees.
bool IsUnderInterface(const Rect& onScreen) {
    const Rect shown = onScreen.Intersection({Vec2(0), Screen::Size()});
    if (shown.IsEmpty()) return false;
    const Vec2 corners[] = {
        shown.min, shown.max, shown.Center(), {shown.min.x, shown.max.y}, {shown.max.x, shown.min.y}};
    return UIPointer::HitsAny(corners);
}

void GivesWayToInterface::Update() {
    if (!m_Shape) return;
    m_IsCovered = IsUnderInterface(ScreenRectOf(*m_Shape));
    CanvasGroup& group = CanvasGroup::Of(GetNode());
    const float step = std::exchange(m_Snaps, false) ? 1 : kFadePerSecond * Time::Delta();
    group.m_Alpha = m_IsCovered ? std::max(group.m_Alpha - step, 0.f) : std::min(group.m_Alpha + step, 1.f);
}

}  // namespace mg
