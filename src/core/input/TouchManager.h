#pragma once

// Sorts the pointer into presses, drags and quick swipes, once a frame and before anything reads them. Drags are
// published as fractions of the screen, and glide out after the release: the inertia that every scroller shares.

#include "core/events/CSingleton.h"

namespace mg {

class TouchManager : public CSingleton<TouchManager> {
public:
    static bool IsDragging() { return Instance()->m_IsDragging; }
    static bool IsDraggingHorizontally() { return Instance()->m_IsDraggingHorizontally; }
    // True once after a press or the start of a drag: the reader stops gliding, so its content stays under the finger.
    static bool IsSnappingToFinger() { return std::exchange(Instance()->m_IsSnapping, false); }
    static bool IsSnappingToFingerHorizontally() { return std::exchange(Instance()->m_IsSnappingHorizontally, false); }
    // The usual first test of a button's handler.
    static bool AllowsButtonPress() { return Instance()->m_AllowButtonPress; }

    // Ends any press at once, without a swipe or a glide.
    void ResetSwipe();

    bool m_IsEnabled = true;
    bool m_IsPressed = false;
    // False while a drag runs, and from a two-finger touch until the next press.
    bool m_AllowButtonPress = true;
    // What the last release was; "n" is towards the negative side.
    bool m_IsQuickSwipeX = false, m_IsQuickSwipeY = false, m_IsQuickSwipeXn = false, m_IsQuickSwipeYn = false;
    // This frame's movement: along the dragged axis only, and on both.
    float m_DragRatioX = 0, m_DragRatioY = 0;
    float m_FreeDragRatioX = 0, m_FreeDragRatioY = 0;
    // How fast followers close in on their target, per second: now, and after a release.
    float m_LerpSpeed = 5;
    float m_DefaultLerpSpeed = 7;

private:
    void Awake() override { KeepFirstInstance(); }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Touch; }

    void BeginPress();
    void FollowPress();
    void DetectDrag();
    void MeasureMovement();
    void DetectSwipe();
    void EndPress();
    void ScaleRatios(float factor);
    void ClearSwipes();
    bool IsAnyDragRunning() const { return m_IsDragging || m_IsDraggingHorizontally; }

    bool m_IsDragging = false, m_IsDraggingHorizontally = false;
    bool m_IsSnapping = false, m_IsSnappingHorizontally = false;
    // In pixels. The last position is frozen on the axis that is not dragged.
    Vec2 m_StartPos{0}, m_LastPos{0}, m_FreeLastPos{0}, m_ScreenSize{1};
    float m_QuickSwipeTimer = 0;
    float m_TargetLerpSpeed = 5;
};

}  // namespace mg
