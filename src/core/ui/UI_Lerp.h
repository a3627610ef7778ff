#pragma once

// A looping hint, such as a hand that shows a drag: waits at the start, swings over to the end ever faster, and waits
// there. Offsets are in pixels.

#include "engine/scene/Node.h"

namespace mg {

class UI_Lerp : public Component {
public:
    Node* m_SelfTransform = nullptr;
    Handle<Node> m_StartPos, m_EndPos;
    Vec3 m_StartOffset{0}, m_EndOffset{0};
    float m_LerpSpeed = 3;
    float m_StartHoldTime = 1, m_EndHoldTime = 1;
    bool m_EnableUpDownPosAdd = true;
    // The swing's size in screen heights; negative is downwards.
    float m_UpDownScreenPercent = -0.25f;
    float m_UpDownLerpSpeed = 1.7f;

private:
    void Update() override;
    void WaitAtStart();
    void Move();
    void HoldAtEnd();

    bool m_CanStart = false, m_ReachedEnd = false;
    float m_StartHoldTimer = 0, m_EndHoldTimer = 0;
    float m_LerpPercent = 0, m_LerpPercentAcceleration = 0, m_DragDownLerpPercent = 0;
};

}  // namespace mg
