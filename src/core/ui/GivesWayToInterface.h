#pragma once

// A label over the shop that fades out while the interface covers any of it, so that it never shows in part under
// the top bar or a button. It fades its own node; `shape` is the part whose outline counts.

#include "engine/scene/Node.h"

namespace mg {

class GivesWayToInterface final : public Component {
public:
    explicit GivesWayToInterface(Node& shape) : m_Shape(shape) {}

    bool IsCovered() const { return m_IsCovered; }

private:
    // Shown anew, it takes its place at once rather than fading in from where it stood last.
    void OnEnable() override { m_Snaps = true; }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    Handle<Node> m_Shape;
    bool m_IsCovered = false;
    bool m_Snaps = true;
};

// Where a node of the interface shows, in pixels from the bottom left; also on a canvas in the shop that turns to
// the camera.
Rect ScreenRectOf(const Node& node);
// Whether the interface lies over a corner or the middle of this part of the screen.
bool IsUnderInterface(const Rect& onScreen);

}  // namespace mg
