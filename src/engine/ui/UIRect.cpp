/*
 * Setters only store the new input and mark this rectangle and those above it as stale; nothing is
 * computed there, except when the layout is switched on or off. Getters first settle the chain of
 * parents from the top down through LayoutSolver, then read the size and resting place kept in
 * mutable fields. So several changes in a row cost one layout, paid at the next question.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/LayoutSolver.h"

namespace mg {

void UIRect::SetPlacement(const Placement& placement) {
    // An equal placement must not raise the change count, or setting the same width each frame
    // would force a new layout each time.
    if (placement == m_Placement) return;
    m_Placement = placement;
    InvalidateContent();
}

void UIRect::SetWidth(float width) { SetSize({width, m_Placement.height}); }

void UIRect::SetHeight(float height) { SetSize({m_Placement.width, height}); }

void UIRect::SetSize(Vec2 size) {
    Placement placement = m_Placement;
    placement.width = size.x;
    placement.height = size.y;
    SetPlacement(placement);
}

void UIRect::SetAnchors(Anchors anchors) {
    Placement placement = m_Placement;
    placement.anchors = anchors;
    SetPlacement(placement);
}

void UIRect::SetMargin(Insets margin) {
    Placement placement = m_Placement;
    placement.margin = margin;
    SetPlacement(placement);
}

void UIRect::SetLayout(const Layout& layout) {
    m_Layout = layout;
    InvalidateContent();
}

void UIRect::SetLayoutEnabled(bool enabled) {
    // The children are placed while the old setting still holds, so that switching off keeps
    // up-to-date places.
    Settle();
    LayoutSolver::Arrange(*this);
    m_LayoutEnabled = enabled;
    InvalidateContent();
}

Vec2 UIRect::Size() const {
    Settle();
    return m_Size;
}

Rect UIRect::LocalRect() const {
    Settle();
    // Size (200, 100) with pivot (0.5, 0) gives (-100, 0) to (100, 100).
    return {-m_Placement.pivot * m_Size, (1.f - m_Placement.pivot) * m_Size};
}

Rect UIRect::WorldRect() const { return WorldRect(GetNode().WorldMatrix()); }

Rect UIRect::WorldRect(const Mat4& matrix, bool isParentSettled) const {
    const Rect local = RestPositionAndLocalRect(isParentSettled).second;
    Rect bounds{Vec2(kUnlimited), Vec2(-kUnlimited)};
    // All four corners, since under a rotation any of them may be the outermost.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = matrix * Vec4(corner, 0, 1);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 UIRect::RestPosition() const {
    Settle();
    return m_Rest;
}

std::pair<Vec2, Rect> UIRect::RestPositionAndLocalRect(bool isParentSettled) const {
    const UIRect* parent = ParentRect();
    if (isParentSettled && parent) {
        LayoutSolver::Arrange(*parent);
    } else {
        Settle();
    }
    return {m_Rest, {-m_Placement.pivot * m_Size, (1.f - m_Placement.pivot) * m_Size}};
}

UIRect* UIRect::ParentRect() const { return GetNode().Parent() ? GetNode().Parent()->GetRect() : nullptr; }

void UIRect::InvalidateContent() {
    ++s_LayoutChanges;
    // Stops at the first node without a rectangle, as Settle does.
    for (UIRect* rect = this; rect; rect = rect->ParentRect()) {
        rect->m_Measured[0] = rect->m_Measured[1] = {};
        rect->m_ChildrenArranged = false;
        rect->m_ContentChanges = s_LayoutChanges;
    }
}

void UIRect::InvalidatePlacement() {
    if (UIRect* parent = ParentRect()) parent->InvalidateContent();
}

void UIRect::Settle() const {
    const UIRect* parent = ParentRect();
    if (!parent) return LayoutSolver::PlaceAlone(*this);
    // Parent first: Arrange needs the parent's own size settled.
    parent->Settle();
    LayoutSolver::Arrange(*parent);
}

}  // namespace mg
