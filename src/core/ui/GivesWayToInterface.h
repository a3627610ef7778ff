#pragma once

// A label over the shop that fades out while the interface covers any of it, so that it never shows in part under
// the top bar or a button. It fades its own node; `shape` is the part whose outline counts.

#include <array>
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace mg {

class GivesWayToInterface final : public Component {
public:
    explicit GivesWayToInterface(Node& shape) : m_Shape(shape) {}

    bool IsCovered() const { return m_IsCovered; }
    // The part whose outline counts; null once it is gone.
    const Node* Shape() const { return m_Shape; }

private:
    // Its group is made with it: made on the first frame, it would count as a change to the interface.
    void Build() override { CanvasGroup::Of(GetNode()); }
    // Shown anew, it takes its place at once rather than fading in from where it stood last.
    void OnEnable() override { m_Snaps = true; }
    void Update() override;
    // After the pop-ups over the shop have been placed, some of them lifted above others.
    UpdateOrder Order() const override { return UpdateOrder::Final; }

    Handle<Node> m_Shape;
    bool m_IsCovered = false;
    bool m_Snaps = true;
};

// Where a node of the interface shows, in pixels from the bottom left; also on a canvas in the shop that turns to
// the camera.
Rect ScreenRectOf(const Node& node);

class KeptScreenRect;

// ScreenRectOf for many labels in a row, with the camera's place found once, and the world matrix of a node above
// them (`holder`) found once too, where they lie within it. The camera and the holder must not move meanwhile.
class ScreenRects {
public:
    explicit ScreenRects(const Node* holder = nullptr);
    Rect Of(const Node& node) const;
    // The same, for a node asked about frame after frame: what it was worked out from is kept with it, and only what
    // depends on something that has changed is worked out again.
    Rect Of(const Node& node, KeptScreenRect& kept) const;
    // Node::Position of the node last asked about with `kept`.
    Vec3 PositionOf(const Node& node, const KeptScreenRect& kept) const;

private:
    struct Corners;
    Corners CornersOf(const Node& node, const Canvas& canvas) const;
    Rect OnScreen(const Corners& corners) const;

    const Camera* m_Camera;
    Camera::Sight m_Sight{};
    const Node* m_Holder;
    Mat4 m_HolderToWorld{1};
};

// What ScreenRects::Of read and worked out for one node within its holder: the place of every node on the way up,
// the node's rectangle, the holder's world matrix, the camera and the screen's size. A shelf's label stands still for
// most frames, so its corners in the shop, and while the camera also stands still its place on the screen, are kept.
// Each input is compared bit for bit, or known unchanged from the stamps of the nodes' places and the count of the
// canvas's changes of layout, so what is kept is what a fresh working out would give.
class KeptScreenRect {
public:
    // Where the node showed when last asked about.
    const Rect& OnScreen() const { return m_OnScreen; }

private:
    friend class ScreenRects;

    struct Link {
        const Node* node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec2 rest;
    };
    // A label lies five nodes below its holder.
    static constexpr std::size_t kDeepest = 8;

    std::array<Link, kDeepest> m_Chain{};
    // Node::PlaceStamp of each node on the way up, and the canvas's UIRect::ContentChanges(), as the chain was last
    // read: while none has moved, neither has any place on the way up nor the node's rectangle, and the chain need not
    // be read.
    std::array<std::uint64_t, kDeepest> m_Stamps{};
    std::uint64_t m_LayoutChanges = 0;
    std::size_t m_Depth = 0;
    const Canvas* m_Canvas = nullptr;
    Rect m_Local;
    Mat4 m_HolderToWorld{0};
    Quat m_Facing{0, 0, 0, 0};
    std::array<Vec3, 4> m_Corners{};
    Vec3 m_InHolder{0};
    Camera::Sight m_Sight{};
    Vec2 m_Screen{0};
    Rect m_OnScreen;
    bool m_HasCorners = false;
    bool m_HasOnScreen = false;
};

// Whether the interface lies over any of this part of the screen.
bool IsUnderInterface(const Rect& onScreen);

// IsUnderInterface for a label asked about frame after frame. The answer is kept while the rectangle is the same, the
// screen keeps its size and the interface's walk is kept.
class KeptCover {
public:
    bool IsUnder(const Rect& onScreen);

private:
    std::uint64_t m_Walks = 0;
    Rect m_OnScreen;
    Vec2 m_Screen{0};
    bool m_IsUnder = false;
    bool m_IsKept = false;
};

}  // namespace mg
