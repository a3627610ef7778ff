#pragma once

// Behaviours that turn their own object.

#include "engine/scene/Node.h"

namespace mg {

// Faces along x, towards the side that the target is on.
class LookAt : public Component {
public:
    Handle<Node> target;

private:
    void Update() override;
};

class RotateConstant : public Component {
public:
    // Degrees about y for each fixed step.
    float m_SpeedMultiplier = 1;

private:
    void FixedUpdate() override;
};

// Spins when pushed, and returns to its first rotation once it is left alone.
class RotateAutoLerpBack : public Component {
public:
    // Small pushes are ignored.
    void RotateHorizontally(float amount);
    void SetBlendToOriginal(bool blendingBack) { m_BlendingBack = blendingBack; }
    void ResetRotation() { GetNode().SetRotation(m_OriginalRotation); }

    float m_SpeedMultiplier = 0.3f;

private:
    void Start() override { m_OriginalRotation = GetNode().Rotation(); }
    void FixedUpdate() override;

    float m_TotalRotateForce = 0;
    float m_Timer = 0;
    bool m_BlendingBack = false;
    Quat m_OriginalRotation = kNoRotation;
};

}  // namespace mg
