#pragma once

// Pins its object to a target.

#include "engine/scene/Node.h"

namespace mg {

class FollowObject : public Component {
public:
    // Null lets go.
    void SetFollowTarget(Node* followTarget) { m_Target = followTarget; }

    Handle<Node> m_Target;
    // Keeps the distance that it had when it came up.
    bool m_MaintainCurrentPos = false;
    bool m_IgnoreY = false;
    // Keeps its target while hidden. Otherwise it lets go, and takes that one again unless it has been given another.
    bool m_IgnoreDisableTarget = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After whatever moves the target, so that it never trails by a frame.
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    Handle<Node> m_LastFollowTarget;
    Vec3 m_PosOffset{0};
};

}  // namespace mg
