/*
 * Works out the size and place of interface rectangles. Measuring asks children, level by level,
 * what size they want within a width limit; arranging handles one level per call, cutting the
 * parent's area into slots and putting children into them. Place and PlaceAlone write the size and
 * rest position, and lower m_ChildrenArranged when the size changed, so that the next Arrange of
 * that rectangle redoes its children. Measured sizes include padding but not margins, which
 * MeasureOuter adds and Place takes off. y points up, while columns and grids fill from the top.
 */
#include "engine/ui/LayoutSolver.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/UIGraphic.h"

namespace mg {
namespace {

float Fraction(Align align) { return align == Align::Start ? 0 : (align == Align::End ? 1 : 0.5f); }

float Gaps(const Layout& layout, std::size_t count) { return count > 1 ? layout.gap * (count - 1) : 0; }

float Sum(const std::vector<float>& values) { return std::reduce(values.begin(), values.end()); }

// Three columns with a gap of 10 in 320 units get (320 - 20) / 3 = 100 each. There must be at
// least one column.
float CellWidth(const Layout& layout, float width) { return (width - Gaps(layout, layout.columns)) / layout.columns; }

// Gives the growing children what the others leave over.
void ShareSpare(const std::vector<const UIRect*>& children, std::vector<float>& lengths, float available) {
    // With 300 units, a child of 100 that does not grow and two that grow by 1 and 3, the spare
    // 200 becomes 50 and 150. What a growing child measured is dropped, and nothing is divided
    // when none grows.
    float weights = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float grow = children[i]->GetPlacement().grow;
        weights += grow;
        if (grow == 0) available -= lengths[i];
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float grow = children[i]->GetPlacement().grow;
        if (grow > 0) lengths[i] = std::max(available, 0.f) * grow / weights;
    }
}

// Narrows the widest of the children that follow their content, until the row fits.
void Squeeze(const std::vector<const UIRect*>& children, std::vector<float>& widths, float available) {
    std::vector<float*> flexible;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetPlacement().width == kFit) {
            flexible.push_back(&widths[i]);
        } else {
            available -= widths[i];
        }
    }
    // Going from the narrowest up passes on the room that small children leave. Widths of 30, 100
    // and 200 in 210 units: 30 is under its share of 70 and stays, then the other two get 90 each.
    std::ranges::sort(flexible, {}, [](const float* width) { return *width; });
    for (std::size_t i = 0; i < flexible.size(); ++i) {
        *flexible[i] = Clamp(available / (flexible.size() - i), 0.f, *flexible[i]);
        available -= *flexible[i];
    }
}

}  // namespace

LayoutSolver::Rects LayoutSolver::InFlow(const UIRect& parent) {
    Rects children;
    for (const auto& node : parent.GetNode().Children()) {
        const UIRect* child = node->GetRect();
        if (child && node->IsActiveSelf() && !child->m_Placement.anchors) children.push_back(child);
    }
    return children;
}

Vec2 LayoutSolver::Measure(const UIRect& rect, float widthLimit) {
    const Placement& placement = rect.m_Placement;
    if (placement.width != kFit && placement.height != kFit) return {placement.width, placement.height};

    widthLimit = placement.width != kFit ? placement.width : Clamp(widthLimit, 0.f, placement.maxWidth);
    // Two results are kept, one for an unlimited width and one for a real limit, since a row asks
    // for both. The test is against half of kUnlimited because margins and padding may have been
    // taken off on the way.
    UIRect::Measured& measured = rect.m_Measured[widthLimit > kUnlimited / 2];
    if (measured.widthLimit == widthLimit) return measured.size;

    const Vec2 padding = rect.m_Layout.padding.Total();
    Vec2 size = glm::max(MeasureChildren(rect, widthLimit - padding.x) + padding, placement.minSize);
    if (rect.m_Graphic) size = glm::max(size, rect.m_Graphic->PreferredSize(widthLimit));
    // The limit is applied after the minimum size and wins over it: a minimum width of 200 under a
    // limit of 150 gives 150.
    size.x = placement.width != kFit ? placement.width : std::min(size.x, widthLimit);
    if (placement.height != kFit) size.y = placement.height;
    measured = {widthLimit, size};
    return size;
}

Vec2 LayoutSolver::MeasureOuter(const UIRect& rect, float widthLimit) {
    const Vec2 margin = rect.m_Placement.margin.Total();
    return Measure(rect, widthLimit - margin.x) + margin;
}

Vec2 LayoutSolver::MeasureChildren(const UIRect& parent, float width) {
    const Layout& layout = parent.m_Layout;
    const Rects children = InFlow(parent);
    const float gaps = Gaps(layout, children.size());
    Vec2 size(0);
    switch (layout.flow) {
        case Flow::Stack:
            for (const UIRect* child : children) size = glm::max(size, MeasureOuter(*child, width));
            return size;
        case Flow::Column:
            for (const UIRect* child : children) {
                const Vec2 outer = MeasureOuter(*child, width);
                size = {std::max(size.x, outer.x), size.y + outer.y};
            }
            return size + Vec2(0, gaps);
        case Flow::Row: {
            const bool bounded = width < kUnlimited / 2;
            // Heights depend on the widths that the children end up with, so these are worked out
            // as ArrangeLine does it, growth included. Without a real limit growth is left out, or
            // a growing child would swallow kUnlimited.
            const auto widths = RowWidths(children, width - gaps, bounded);
            for (std::size_t i = 0; i < children.size(); ++i) {
                size.y = std::max(size.y, MeasureOuter(*children[i], widths[i]).y);
            }
            // The width is summed without growth, or a row with a growing child would claim all
            // the room it is offered.
            return {Sum(RowWidths(children, width - gaps, false)) + gaps, size.y};
        }
        case Flow::Grid: {
            const float cellWidth = CellWidth(layout, width);
            for (const UIRect* child : children) size.x = std::max(size.x, MeasureOuter(*child, cellWidth).x);
            for (std::size_t first = 0; first < children.size(); first += layout.columns) {
                size.y += GridRowHeight(children, first, layout, cellWidth) + (first > 0 ? layout.gap : 0);
            }
            return {size.x * layout.columns + Gaps(layout, layout.columns), size.y};
        }
    }
    return size;
}

std::vector<float> LayoutSolver::RowWidths(const Rects& children, float available, bool fill) {
    std::vector<float> widths;
    for (const UIRect* child : children) widths.push_back(MeasureOuter(*child, kUnlimited).x);
    if (Sum(widths) > available) Squeeze(children, widths, available);
    if (fill) ShareSpare(children, widths, available);
    return widths;
}

std::vector<float> LayoutSolver::ColumnHeights(const Rects& children, float width, float available) {
    std::vector<float> heights;
    for (const UIRect* child : children) {
        heights.push_back(child->m_Placement.grow > 0 ? 0 : MeasureOuter(*child, width).y);
    }
    ShareSpare(children, heights, available);
    return heights;
}

float LayoutSolver::GridRowHeight(const Rects& children, std::size_t first, const Layout& layout, float cellWidth) {
    float height = 0;
    for (std::size_t i = first; i < std::min(children.size(), first + layout.columns); ++i) {
        height = std::max(height, MeasureOuter(*children[i], cellWidth).y);
    }
    return height;
}

void LayoutSolver::PlaceAlone(const UIRect& rect) {
    const Vec2 size = Measure(rect, kUnlimited);
    if (size != rect.m_Size) rect.m_ChildrenArranged = false;
    rect.m_Size = size;
    rect.m_Rest = Vec2(0);
}

void LayoutSolver::Arrange(const UIRect& parent) {
    // The flag goes up even when the layout is off; the children then stay as they are until it is
    // lowered again.
    if (std::exchange(parent.m_ChildrenArranged, true) || !parent.m_LayoutEnabled) return;
    const Layout& layout = parent.m_Layout;
    // Children are placed relative to the parent's pivot: a size of 200 by 100 with a pivot of 0.5
    // puts the corner at (-100, -50).
    const Vec2 corner = -parent.m_Placement.pivot * parent.m_Size;
    const Rect whole{corner, corner + parent.m_Size};
    const Rect area = layout.padding.Shrink(whole);

    for (const auto& node : parent.GetNode().Children()) {
        const UIRect* child = node->GetRect();
        if (!child) continue;
        // This loop also places inactive children, unlike InFlow, which serves the other flows.
        // Anchors count from the whole rectangle, not from the padded area.
        if (const auto& anchors = child->m_Placement.anchors) {
            PlaceAnchored(*child, *anchors, whole);
        } else if (layout.flow == Flow::Stack) {
            PlaceInSlot(*child, area, layout.align, layout.justify);
        }
    }
    if (layout.flow == Flow::Grid) {
        ArrangeGrid(InFlow(parent), layout, area);
    } else if (layout.flow != Flow::Stack) {
        ArrangeLine(InFlow(parent), layout, area);
    }
}

void LayoutSolver::ArrangeLine(const Rects& children, const Layout& layout, const Rect& area) {
    const bool isRow = layout.flow == Flow::Row;
    const Vec2 room = area.Size();
    const float available = (isRow ? room.x : room.y) - Gaps(layout, children.size());
    const auto lengths = isRow ? RowWidths(children, available, true) : ColumnHeights(children, room.x, available);

    // Stretch along the flow spreads the children from end to end.
    const float spare = available - Sum(lengths);
    const bool spread = layout.justify == Align::Stretch && children.size() > 1;
    // With three children and 120 units to spare, each gap grows by 60. A single child has no gap
    // to widen, so Fraction centres it instead.
    const float gap = layout.gap + (spread ? spare / (children.size() - 1) : 0);
    float start = spread ? 0 : spare * Fraction(layout.justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float end = start + lengths[i];
        if (isRow) {
            const Rect slot{{area.min.x + start, area.min.y}, {area.min.x + end, area.max.y}};
            PlaceInSlot(*children[i], slot, Align::Stretch, layout.align);
        } else {
            const Rect slot{{area.min.x, area.max.y - end}, {area.max.x, area.max.y - start}};
            PlaceInSlot(*children[i], slot, layout.align, Align::Stretch);
        }
        start = end + gap;
    }
}

void LayoutSolver::ArrangeGrid(const Rects& children, const Layout& layout, const Rect& area) {
    const float cellWidth = CellWidth(layout, area.Size().x);
    const float pitch = cellWidth + layout.gap;
    float top = area.max.y;
    for (std::size_t first = 0; first < children.size(); first += layout.columns) {
        const float height = GridRowHeight(children, first, layout, cellWidth);
        const std::size_t count = std::min<std::size_t>(layout.columns, children.size() - first);
        // Moves a short last row by its empty cells: one child in three columns, centred, shifts
        // by 2 * 0.5 = 1 cell.
        float left = area.min.x + (layout.columns - count) * pitch * Fraction(layout.justify);
        for (std::size_t i = 0; i < count; ++i, left += pitch) {
            PlaceInSlot(*children[first + i], {{left, top - height}, {left + cellWidth, top}}, layout.align,
                        layout.align);
        }
        top -= height + layout.gap;
    }
}

void LayoutSolver::PlaceAnchored(const UIRect& child, const Anchors& anchors, const Rect& parent) {
    const Vec2 low(anchors.minX, anchors.minY), high(anchors.maxX, anchors.maxY);
    // An axis whose two anchors differ stretches the slot between them. Equal anchors keep the
    // whole parent as the slot and become the alignment, so 1 and 1 in x set the child against the
    // parent's right edge, less its margin.
    const glm::bvec2 stretched = glm::notEqual(low, high);
    const Rect slot{parent.min + parent.Size() * glm::mix(Vec2(0), low, stretched),
                    parent.min + parent.Size() * glm::mix(Vec2(1), high, stretched)};
    Place(child, slot, glm::mix(low, Vec2(0.5f), stretched), stretched);
}

void LayoutSolver::PlaceInSlot(const UIRect& child, const Rect& slot, Align horizontal, Align vertical) {
    // Start means the top, where y is largest, hence the 1 minus.
    Place(child, slot, {Fraction(horizontal), 1 - Fraction(vertical)},
          {horizontal == Align::Stretch, vertical == Align::Stretch});
}

void LayoutSolver::Place(const UIRect& child, const Rect& slot, Vec2 alignment, glm::bvec2 stretched) {
    const Placement& placement = child.m_Placement;
    const Rect inside = placement.margin.Shrink(slot);
    const Vec2 room = glm::max(inside.Size(), Vec2(0));
    // What is pinned to a point may be wider than its parent, like a badge on a small icon.
    const float widthLimit = placement.anchors && !stretched.x ? kUnlimited : room.x;
    const auto fills = [&](int axis, float fixed) { return stretched[axis] && fixed == kFit; };

    Vec2 size;
    // The width has to come first, because the height of wrapped content depends on it. A fixed
    // size beats stretching.
    size.x = fills(0, placement.width) ? std::min(room.x, placement.maxWidth) : Measure(child, widthLimit).x;
    size.y = fills(1, placement.height) ? room.y : Measure(child, size.x).y;
    // Text shrinks rather than spilling over the edge of what holds it.
    const bool isText = child.m_Graphic && child.m_Graphic->PreferredSize(size.x).y > 0;
    if (isText && placement.height == kFit && !placement.anchors) size.y = std::min(size.y, room.y);

    // The rest position is where the pivot lands: a child of 40 at alignment 1 in a slot from 0 to
    // 100, with a pivot of 0.5, rests at 60 + 20 = 80.
    const Vec2 rest = inside.min + (inside.Size() - size) * alignment + size * placement.pivot;
    // A move alone leaves the children valid, since they are placed from the pivot.
    if (size != child.m_Size) child.m_ChildrenArranged = false;
    child.m_Size = size;
    child.m_Rest = rest;
}

}  // namespace mg
