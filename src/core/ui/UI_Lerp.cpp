/*
 * Loops a node through three states kept in two flags: waiting at the start, moving, and holding
 * at the end. The last state clears the progress, so that every round begins alike.
 */
#include "core/ui/UI_Lerp.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace mg {

void UI_Lerp::Update() {
    if (!m_StartPos || !m_EndPos) return;
    if (!m_CanStart) return WaitAtStart();
    m_ReachedEnd ? HoldAtEnd() : Move();
}

void UI_Lerp::WaitAtStart() {
    m_SelfTransform->SetPosition(m_StartPos->Position() + m_StartOffset);
    m_StartHoldTimer += Time::Delta();
    if (m_StartHoldTimer < m_StartHoldTime) return;
    m_StartHoldTimer = 0;
    m_CanStart = true;
}

void UI_Lerp::Move() {
    // The speed feeds its own growth, so the motion quickens: at a speed of 3 the way takes about
    // 0.7 seconds.
    m_LerpPercentAcceleration += Time::Delta() * (m_LerpSpeed + m_LerpPercentAcceleration);
    m_LerpPercent += Time::Delta() * m_LerpPercentAcceleration;
    if (m_EnableUpDownPosAdd) m_DragDownLerpPercent += Time::Delta() * m_LerpSpeed * m_UpDownLerpSpeed;

    // The swing is zero at both ends, and the clamp keeps it zero if progress passes 1. On a 1000
    // pixel screen, a full drag value at progress 0.2 gives 0.8 of -250, or -200.
    const float swing = Screen::Height() * m_UpDownScreenPercent * Clamp01(m_DragDownLerpPercent * (1 - m_LerpPercent));
    const Vec3 start = m_StartPos->Position() + m_StartOffset, end = m_EndPos->Position() + m_EndOffset;
    m_SelfTransform->SetPosition(Lerp(start, end, m_LerpPercent) + Vec3(0, swing, 0));
    m_ReachedEnd = m_LerpPercent >= 1;
}

void UI_Lerp::HoldAtEnd() {
    m_EndHoldTimer += Time::Delta();
    if (m_EndHoldTimer < m_EndHoldTime) return;
    m_EndHoldTimer = m_LerpPercent = m_LerpPercentAcceleration = m_DragDownLerpPercent = 0;
    m_CanStart = m_ReachedEnd = false;
}

}  // namespace mg
