#pragma once

// Hit tests on the screen canvases, and the presses that they turn the pointer into.

#include "engine/ui/UIButton.h"

namespace mg {

class UIPointer {
public:
    static void Step();

    // The topmost button or raycast target at a screen point.
    static Node* HitTest(Vec2 point);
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
