#pragma once

// The arithmetic behind UIRect: measures content from the leaves up and hands out places one level at a time.

#include <vector>

#include "engine/ui/UIRect.h"

namespace mg {

class LayoutSolver {
public:
    // Places the children of a rectangle whose own size is settled; free when nothing has changed.
    static void Arrange(const UIRect& parent);
    // A rectangle without a parent rectangle takes its preferred size.
    static void PlaceAlone(const UIRect& rect);

private:
    using Rects = std::vector<const UIRect*>;

    static Rects InFlow(const UIRect& parent);
    static Vec2 Measure(const UIRect& rect, float widthLimit);
    static Vec2 MeasureOuter(const UIRect& rect, float widthLimit);
    static Vec2 MeasureChildren(const UIRect& parent, float width);
    static std::vector<float> RowWidths(const Rects& children, float available, bool fill);
    static std::vector<float> ColumnHeights(const Rects& children, float width, float available);
    static float GridRowHeight(const Rects& children, std::size_t first, const Layout& layout, float cellWidth);

    static void ArrangeLine(const Rects& children, const Layout& layout, const Rect& area);
    static void ArrangeGrid(const Rects& children, const Layout& layout, const Rect& area);
    static void PlaceAnchored(const UIRect& child, const Anchors& anchors, const Rect& parent);
    static void PlaceInSlot(const UIRect& child, const Rect& slot, Align horizontal, Align vertical);
    static void Place(const UIRect& child, const Rect& slot, Vec2 alignment, glm::bvec2 stretched);
};

}  // namespace mg
