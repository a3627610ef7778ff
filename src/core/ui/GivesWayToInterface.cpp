#include "core/ui/GivesWayToInterface.h"

#include <cstring>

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

// A part of the interface itself needs no camera: the camera's place is found only for a canvas in the shop.
Rect ScreenRectOf(const Node& node) {
    const Canvas* canvas = CanvasOf(node);
    if (node.GetRect() && (!canvas || !canvas->IsInWorld())) return node.GetRect()->WorldRect();
    return ScreenRects().Of(node);
}

ScreenRects::ScreenRects(const Node* holder) : m_Camera(Camera::Main()), m_Holder(holder) {
    if (m_Camera) m_Sight = m_Camera->Look();
    if (m_Holder) m_HolderToWorld = m_Holder->WorldMatrix();
}

struct ScreenRects::Corners {
    std::array<Vec3, 4> points;
};

Rect ScreenRects::Of(const Node& node) const {
    const Canvas* canvas = CanvasOf(node);
    if (!node.GetRect()) return {};
    if (!canvas || !canvas->IsInWorld()) return node.GetRect()->WorldRect();
    if (!m_Camera) return {};
    return OnScreen(CornersOf(node, *canvas));
}

// The corners of the node's rectangle in the shop, drawn as it stands but turned to face the camera.
ScreenRects::Corners ScreenRects::CornersOf(const Node& node, const Canvas& canvas) const {
    const Node& canvasNode = canvas.GetNode();
    const Mat4 toWorld = m_Holder && canvasNode.IsWithin(*m_Holder)
                             ? WorldMatrixWithin(canvasNode, *m_Holder, m_HolderToWorld)
                             : canvasNode.WorldMatrix();
    const Mat4 toFacing = glm::mat4_cast(m_Sight.rotation);
    Mat4 facing = toWorld;
    for (int axis = 0; axis < 3; ++axis) facing[axis] = toFacing[axis] * glm::length(toWorld[axis]);
    const Mat4 toScreen = facing * glm::inverse(toWorld) * WorldMatrixWithin(node, canvasNode, toWorld);
    const Rect local = node.GetRect()->LocalRect();
    Corners corners;
    const Vec2 flat[] = {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)};
    for (std::size_t i = 0; i < corners.points.size(); ++i) corners.points[i] = Vec3(toScreen * Vec4(flat[i], 0, 1));
    return corners;
}

Rect ScreenRects::OnScreen(const Corners& corners) const {
    std::array<Vec3, 4> points = corners.points;
    m_Sight.WorldToScreenPoints(points);
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 point : points) {
        if (point.z <= 0) return {};
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds;
}

Rect ScreenRects::Of(const Node& node, KeptScreenRect& kept) const {
    using Link = KeptScreenRect::Link;
    static_assert(sizeof(Link) == sizeof(const Node*) + 12 * sizeof(float), "compared bit for bit");
    static_assert(sizeof(Camera::Sight) == 9 * sizeof(float), "compared bit for bit");
    const auto forget = [&kept](Rect onScreen) {
        kept.m_Depth = 0;
        kept.m_HasCorners = kept.m_HasOnScreen = false;
        kept.m_OnScreen = onScreen;
        return onScreen;
    };
    const Canvas* canvas = CanvasOf(node);
    if (!node.GetRect() || !canvas || !canvas->IsInWorld() || !m_Camera || !m_Holder) return forget(Of(node));
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };

    // The same nodes on the way up, none moved and no rectangle on the canvas moved or resized: the chain and the
    // rectangle read as they did. The layout is settled already where they lie, so reading nothing settles nothing.
    const Node* aboveCanvas = canvas->GetNode().Parent();
    const bool canvasIsTop = !aboveCanvas || !aboveCanvas->GetRect();
    const std::uint64_t layoutChanges = canvas->GetNode().GetRect()->ContentChanges();
    const auto chainStands = [&] {
        if (!kept.m_HasCorners || kept.m_Canvas != canvas || !canvasIsTop || kept.m_LayoutChanges != layoutChanges) {
            return false;
        }
        const Node* at = &node;
        for (std::size_t i = 0; i < kept.m_Depth; ++i, at = at->Parent()) {
            if (at != kept.m_Chain[i].node || at->PlaceStamp() != kept.m_Stamps[i]) return false;
        }
        return at == m_Holder;
    };
    bool cornersHold = false;
    if (chainStands()) {
        cornersHold = same(kept.m_HolderToWorld, m_HolderToWorld) && same(kept.m_Facing, m_Sight.rotation);
    } else {
        // Read in the order that the working out reads them, so that the layout settles as it would.
        std::array<Link, KeptScreenRect::kDeepest> chain{};
        std::array<std::uint64_t, KeptScreenRect::kDeepest> stamps{};
        std::size_t depth = 0;
        bool passesCanvas = false;
        for (const Node* at = &node; at != m_Holder; at = at->Parent()) {
            if (!at || depth == chain.size()) return forget(Of(node));
            passesCanvas = passesCanvas || at == &canvas->GetNode();
            const UIRect* rect = at->GetRect();
            stamps[depth] = at->PlaceStamp();
            chain[depth++] = {at, at->LocalPosition(), at->LocalRotation(), at->LocalScale(),
                              rect ? rect->RestPosition() : Vec2(0)};
        }
        if (!passesCanvas) return forget(Of(node));
        const Rect local = node.GetRect()->LocalRect();
        cornersHold = kept.m_HasCorners && kept.m_Depth == depth && kept.m_Canvas == canvas &&
                      std::memcmp(kept.m_Chain.data(), chain.data(), depth * sizeof(Link)) == 0 &&
                      same(kept.m_Local, local) && same(kept.m_HolderToWorld, m_HolderToWorld) &&
                      same(kept.m_Facing, m_Sight.rotation);
        kept.m_Chain = chain;
        kept.m_Stamps = stamps;
        kept.m_LayoutChanges = layoutChanges;
        kept.m_Depth = depth;
        kept.m_Canvas = canvas;
        kept.m_Local = local;
    }
    if (!cornersHold) {
        const std::size_t depth = kept.m_Depth;
        const auto& chain = kept.m_Chain;
        kept.m_HolderToWorld = m_HolderToWorld;
        kept.m_Facing = m_Sight.rotation;
        kept.m_Corners = CornersOf(node, *canvas).points;
        // Node::TransformPoint's steps up to the holder; the holder's own take it on from there.
        Vec3 inHolder(0);
        for (std::size_t i = 0; i < depth; ++i) {
            const Link& link = chain[i];
            const Vec3 inParent = link.node->GetRect() ? link.position + Vec3(link.rest, 0) : link.position;
            inHolder = inParent + link.rotation * (link.scale * inHolder);
        }
        kept.m_InHolder = inHolder;
        kept.m_HasCorners = true;
        kept.m_HasOnScreen = false;
    }
    // The projection reads the screen's size besides the camera.
    const Vec2 screen = Screen::Size();
    if (!kept.m_HasOnScreen || !same(kept.m_Sight, m_Sight) || !same(kept.m_Screen, screen)) {
        kept.m_OnScreen = OnScreen({kept.m_Corners});
        kept.m_Sight = m_Sight;
        kept.m_Screen = screen;
        kept.m_HasOnScreen = true;
    }
    return kept.m_OnScreen;
}

Vec3 ScreenRects::PositionOf(const Node& node, const KeptScreenRect& kept) const {
    return kept.m_HasCorners && m_Holder ? m_Holder->TransformPoint(kept.m_InHolder) : node.Position();
}

// Only the part on the screen is asked about: beyond its edges lie the menu's other pages, which nobody sees.
bool IsUnderInterface(const Rect& onScreen) {
    const Rect shown = onScreen.Intersection({Vec2(0), Screen::Size()});
    return !shown.IsEmpty() && UIPointer::MeetsAny(shown);
}

bool KeptCover::IsUnder(const Rect& onScreen) {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    const Vec2 screen = Screen::Size();
    const std::uint64_t walks = UIPointer::Walks();
    if (m_IsKept && m_Walks == walks && same(m_OnScreen, onScreen) && same(m_Screen, screen)) return m_IsUnder;
    m_IsUnder = IsUnderInterface(onScreen);
    m_Walks = walks;
    m_OnScreen = onScreen;
    m_Screen = screen;
    m_IsKept = true;
    return m_IsUnder;
}

void GivesWayToInterface::Update() {
    if (!m_Shape) return;
    m_IsCovered = IsUnderInterface(ScreenRectOf(*m_Shape));
    CanvasGroup& group = CanvasGroup::Of(GetNode());
    const float step = std::exchange(m_Snaps, false) ? 1 : kFadePerSecond * Time::Delta();
    group.m_Alpha = m_IsCovered ? std::max(group.m_Alpha - step, 0.f) : std::min(group.m_Alpha + step, 1.f);
}

}  // namespace mg
