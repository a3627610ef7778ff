#pragma once

// Hit tests on the screen canvases, and the presses that they turn the pointer into.

#include "engine/ui/UIButton.h"

namespace mg {

class UIPointer {
public:
    static void Step();

    // The topmost button or raycast target at a screen point.
    static Node* HitTest(Vec2 point);
    // Whether a hit test would find something at any of the points (at most kMostPoints), in one walk through the
    // canvases rather than one for each.
    static constexpr std::size_t kMostPoints = 8;
    static bool HitsAny(std::span<const Vec2> points);
    // Whether anything that a hit test can find overlaps the box, in screen pixels.
    static bool MeetsAny(const Rect& box);
    // Counts the walks through the canvases made for HitsAny and MeetsAny; their answers for the same points and boxes
    // hold while it stands still.
    static std::uint64_t Walks();
    // The button that a press there would reach.
    static UIButton* ButtonAt(Vec2 point);
    static bool IsOverInterface();

    // The part of a node's rectangle that can be seen, after clipping and group alpha; empty when none can.
    static Rect VisibleRect(const Node& node);

private:
    static void Press();
    static void Follow(UIButton& button);
};

}  // namespace mg
