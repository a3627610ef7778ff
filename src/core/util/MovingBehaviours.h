#pragma once

// Behaviours that move their own object.

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace mg {

// Leaves its parent, trails a target smoothly, and dies with it.
class FollowDamping : public Component {
public:
    Handle<Node> m_FollowTarget;
    float m_Speed = 20;

private:
    void Start() override;
    void Update() override;

    Vec3 m_PosOffset{0};
};

// Stays under the pointer, `m_OffsetZ` in front of the main camera.
class FollowMouse : public Component {
public:
    float m_OffsetZ = 0;
    // Keeps it clear of the finger; dropped where the pointer is a mouse.
    Vec3 m_PosOffset{0};

private:
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;
};

// Holds the height that it had when it came up or was last hidden.
class ForcePositionStay : public Component {
    void Awake() override { m_Pos = GetNode().Position(); }
    void OnDisable() override { m_Pos = GetNode().Position(); }
    void Update() override;

    Vec3 m_Pos{0};
};

// Glides back to its parent's origin.
class TransformLerpToZero : public Component {
    void Update() override;
};

// Bobs an object up and down while its own is shown.
class TweenUIAnim : public Component {
public:
    Node* m_Object = nullptr;
    bool m_PlayOnStart = false;
    // Builds the animation afresh, with the values below, when it is next shown.
    bool m_DebugUpdateSetting = false;
    float m_Duration = 0.5f;
    float m_FromPosY = 0, m_ToPosY = 5;
    Ease m_EaseType = Ease::OutQuint;
    int m_LoopCount = TweenOptions::kEndless;
    LoopType m_LoopType = LoopType::Yoyo;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Tween> m_Tween;
};

// A fixed camera that settles at its start position plus an offset, and widens its view on squarer screens.
class CameraMovement : public Component {
public:
    // Its x is not used.
    Vec3 m_PosOffset{0};
    float m_LerpSpeedX = 2.5f, m_LerpSpeedY = 2.5f, m_LerpSpeedZ = 2.5f;
    float m_FOVAdd = 0;

private:
    void Awake() override;
    void Update() override;

    Vec3 m_LerpToPos{0};
};

}  // namespace mg
