#pragma once

// The rectangle that makes a node part of the interface. Its size and resting place come from its placement, its
// content and its parent's arrangement, and are worked out only when someone asks.

#include <optional>

#include "engine/scene/Node.h"

namespace mg {

class Canvas;
class CanvasGroup;
class UIButton;
class UIGraphic;
class UIRaycaster;

// A width or height that follows the content.
inline constexpr float kFit = -1;
inline constexpr float kUnlimited = 1e9f;

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;

    float left, top, right, bottom;
};

// Where a rectangle holds on to its parent, as fractions from the bottom left. On an axis where min and max differ it
// is stretched between them; where they agree, that same point of its own lies there.
struct Anchors {
    float minX, minY, maxX, maxY;
    bool operator==(const Anchors&) const = default;
};

namespace Anchor {
inline constexpr Anchors Fill{0, 0, 1, 1}, Center{.5f, .5f, .5f, .5f};
inline constexpr Anchors Top{.5f, 1, .5f, 1}, Bottom{.5f, 0, .5f, 0}, Left{0, .5f, 0, .5f}, Right{1, .5f, 1, .5f};
inline constexpr Anchors TopLeft{0, 1, 0, 1}, TopRight{1, 1, 1, 1}, BottomLeft{0, 0, 0, 0}, BottomRight{1, 0, 1, 0};
// Stretched along one side, or across the middle.
inline constexpr Anchors TopEdge{0, 1, 1, 1}, BottomEdge{0, 0, 1, 0}, LeftEdge{0, 0, 0, 1}, RightEdge{1, 0, 1, 1};
inline constexpr Anchors Across{0, .5f, 1, .5f};
}  // namespace Anchor

// How a rectangle sits in its parent.
struct Placement {
    float width = kFit;
    float height = kFit;
    Vec2 minSize{0};
    float maxWidth = kUnlimited;
    // Its share of the spare length of a row or column.
    float grow = 0;
    // With anchors it leaves the parent's flow, and no longer counts towards the parent's size.
    std::optional<Anchors> anchors;
    Insets margin;
    // The point that the node's position, rotation and scale refer to.
    Vec2 pivot{0.5f};

    bool operator==(const Placement&) const = default;
};

// Stack puts every child in the middle, one over the other.
enum class Flow { Stack, Row, Column, Grid };
// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

// How a rectangle arranges its active children: the horizontal, vertical and grid layout groups.
struct Layout {
    Flow flow = Flow::Stack;
    float gap = 0;
    Insets padding;
    // Across the flow, and along it.
    Align align = Align::Center;
    Align justify = Align::Center;
    int columns = 1;
};

class UIRect final : public Component {
public:
    // The node's rectangle, added if it has none.
    static UIRect& Of(Node& node) { return node.GetRect() ? *node.GetRect() : node.Add<UIRect>(); }

    const Placement& GetPlacement() const { return m_Placement; }
    void SetPlacement(const Placement& placement);
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(Vec2 size);
    void SetAnchors(Anchors anchors);
    void SetMargin(Insets margin);

    const Layout& GetLayout() const { return m_Layout; }
    void SetLayout(const Layout& layout);
    // Switched off, the children stay where they are.
    void SetLayoutEnabled(bool enabled);

    Vec2 Size() const;
    // In the node's own space, around its pivot.
    Rect LocalRect() const;
    // Its upright bounds in world space: screen pixels on a screen canvas.
    Rect WorldRect() const;
    // The same, with the node's world matrix already worked out.
    Rect WorldRect(const Mat4& nodeToWorld) const { return WorldRect(nodeToWorld, false); }
    // And for a walk that has just asked the parent's rectangle, as RestPositionAndLocalRect.
    Rect WorldRect(const Mat4& nodeToWorld, bool isParentSettled) const;
    // Where the layout puts the pivot, in the parent's space. The node's local position is added to it.
    Vec2 RestPosition() const;
    // Both, for a walk through many rectangles, settling the layout once. A walk that has just asked the parent's
    // rectangle, and changed nothing since, says so: what lies above is settled already.
    std::pair<Vec2, Rect> RestPositionAndLocalRect(bool isParentSettled = false) const;

    // For content whose preferred size has changed.
    void InvalidateContent();
    // Counts the changes that may move or resize a rectangle: content, placement and arrangement, and children shown,
    // hidden or taken elsewhere.
    static std::uint64_t LayoutChanges() { return s_LayoutChanges; }
    // The count of LayoutChanges() as this rectangle's content, or that of one within it, last changed. Whatever moves
    // or resizes a rectangle within one at the top of the layout passes through the top one's content.
    std::uint64_t ContentChanges() const { return m_ContentChanges; }

    // What else the node has, kept here so that drawing and hit tests need not search.
    UIGraphic* Graphic() const { return m_Graphic; }
    CanvasGroup* Group() const { return m_Group; }
    UIButton* Button() const { return m_Button; }
    Canvas* OwnCanvas() const { return m_Canvas; }
    UIRaycaster* Raycaster() const { return m_Raycaster; }
    // Cuts the children off at this rectangle, for drawing and for presses.
    bool m_ClipsChildren = false;
    // Shows the children only through the alpha of this node's image; masks nest.
    bool m_MasksChildren = false;
    bool m_ShowMaskGraphic = true;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class LayoutSolver;
    friend class Node;
    friend class UIButton;
    friend class UIGraphic;
    friend class UIRaycaster;

    void Build() override { GetNode().m_Rect = this; }
    UIRect* ParentRect() const;
    void InvalidatePlacement();
    void Settle() const;

    Placement m_Placement;
    Layout m_Layout;
    bool m_LayoutEnabled = true;
    UIGraphic* m_Graphic = nullptr;
    CanvasGroup* m_Group = nullptr;
    // The first of each on the node, as Node::Get would find it.
    UIButton* m_Button = nullptr;
    Canvas* m_Canvas = nullptr;
    UIRaycaster* m_Raycaster = nullptr;

    struct Measured {
        float widthLimit = -1;
        Vec2 size{0};
    };
    // Two, because a row asks once without a limit and once with the width that it gives.
    mutable Measured m_Measured[2];
    mutable Vec2 m_Size{0};
    mutable Vec2 m_Rest{0};
    mutable bool m_ChildrenArranged = false;
    std::uint64_t m_ContentChanges = 0;

    static inline std::uint64_t s_LayoutChanges = 0;
};

}  // namespace mg
