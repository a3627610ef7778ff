#pragma once

// A label over the shop that fades out while the interface covers any of it, so that it never shows in part under
// the top bar or a button. It fades its own node; `shape` is the part whose outline counts.

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace mg {

class GivesWayToInterface final : public Component {
public:
    explicit GivesWayToInterface(Node& shape) : m_Shape(shape) {}

    bool IsCovered() const { return m_IsCovered; }

private:
    // Its group is made with it: made on the first frame, it would count as a change to the interface.
    void Build() override { CanvasGroup::Of(GetNode()); }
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

// ScreenRectOf for many labels in a row, with the camera's place found once, and the world matrix of a node above
// them (`holder`) found once too, where they lie within it. The camera and the holder must not move meanwhile.
class ScreenRects {
public:
    explicit ScreenRects(const Node* holder = nullptr);
    Rect Of(const Node& node) const;

private:
    const Camera* m_Camera;
    Camera::Sight m_Sight{};
    const Node* m_Holder;
    Mat4 m_HolderToWorld{1};
};
// Whether the interface lies over a corner or the middle of this part of the screen.
bool IsUnderInterface(const Rect& onScreen);

}  // namespace mg
