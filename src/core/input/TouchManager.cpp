/*
 * Runs one press at a time through BeginPress, FollowPress and EndPress, and lets the drag ratios
 * fade while nothing is pressed. FollowPress picks a drag axis, measures the movement and, on a
 * release that came soon enough, looks for a swipe. EndPress leaves the ratios alone, and what
 * remains in them is the glide.
 */
#include "core/input/TouchManager.h"

#include "core/ui/RaycasterManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace mg {
namespace {

constexpr float kDragPixels = 20;
constexpr float kGrabSeconds = 0.02f;
constexpr float kGrabbedLerpSpeed = 100;
constexpr float kGlideDecay = 6;

constexpr float kSwipePixels = 150;
constexpr float kSwipeSeconds = 0.4f;
constexpr float kBoostSeconds = 0.5f;
constexpr float kBoostPerSecond = 0.15f;
constexpr float kMaxBoost = 0.1f;

}  // namespace

void TouchManager::Update() {
    if (!m_IsEnabled) return;
    if (Input::TouchCount() >= 2) return ResetSwipe();

    // A release can be missed while the manager is switched off.
    if (m_IsPressed && (Input::TouchCount() == 0 || Input::PointerWentDown())) {
        // Zeroed first, so that a stale movement does not turn into a glide. If the pointer went
        // down in this same frame, the new press begins below.
        ScaleRatios(0);
        EndPress();
    }
    if (m_IsPressed) {
        FollowPress();
    } else {
        // At 60 frames a second this keeps 1 - 6/60 = 0.9 of the ratio each frame. The clamp stops
        // a frame longer than 1/6 s from reversing the direction.
        ScaleRatios(1 - Clamp01(kGlideDecay * Time::Delta()));
        if (Input::PointerWentDown()) BeginPress();
    }
    if (IsAnyDragRunning()) m_AllowButtonPress = false;
}

void TouchManager::ResetSwipe() {
    EndPress();
    ClearSwipes();
    ScaleRatios(0);
    // Must follow EndPress, which allows button presses again.
    m_AllowButtonPress = m_IsSnapping = m_IsSnappingHorizontally = false;
}

void TouchManager::BeginPress() {
    ClearSwipes();
    ScaleRatios(0);
    m_ScreenSize = Screen::Size();
    // All three start at the same point, so the first measured movement is zero.
    m_StartPos = m_LastPos = m_FreeLastPos = Input::PointerPosition();
    m_AllowButtonPress = m_IsPressed = m_IsSnapping = m_IsSnappingHorizontally = true;
}

void TouchManager::FollowPress() {
    m_QuickSwipeTimer += Time::Delta();
    // This sees the position measured in the previous frame. Once an axis is chosen it is kept
    // until the press ends.
    if (!IsAnyDragRunning()) DetectDrag();
    if (IsAnyDragRunning() && m_QuickSwipeTimer > kGrabSeconds && m_TargetLerpSpeed != kGrabbedLerpSpeed) {
        m_LerpSpeed = m_TargetLerpSpeed = kGrabbedLerpSpeed;
        (m_IsDragging ? m_IsSnapping : m_IsSnappingHorizontally) = true;
    }
    // Measured before the release is handled, so the last frame's movement still counts for the
    // swipe and the glide.
    MeasureMovement();
    if (!Input::PointerWentUp()) return;
    if (m_QuickSwipeTimer < kSwipeSeconds) DetectSwipe();
    EndPress();
}

void TouchManager::DetectDrag() {
    const Vec2 moved = glm::abs(m_LastPos - m_StartPos);
    m_IsDragging = moved.y > kDragPixels;
    // Vertical wins when both axes pass the threshold: a move of (30, 25) pixels is a vertical
    // drag.
    m_IsDraggingHorizontally = !m_IsDragging && moved.x > kDragPixels;
    // EndPress switches raycasts on again, so each way of ending a press has to go through it.
    if (IsAnyDragRunning()) RaycasterManager::SetUIRaycastEnabled(false);
}

void TouchManager::MeasureMovement() {
    const Vec2 pointer = Input::PointerPosition();
    // A fraction of the screen: 54 pixels on a width of 1080 give 0.05.
    const Vec2 dragged = (pointer - m_LastPos) / m_ScreenSize;
    if (m_IsDraggingHorizontally) m_DragRatioX = dragged.x;
    if (m_IsDragging) m_DragRatioY = dragged.y;
    if (!m_IsDragging) m_LastPos.x = pointer.x;
    if (!m_IsDraggingHorizontally) m_LastPos.y = pointer.y;

    const Vec2 moved = (pointer - std::exchange(m_FreeLastPos, pointer)) / m_ScreenSize;
    m_FreeDragRatioX = moved.x;
    m_FreeDragRatioY = moved.y;
}

void TouchManager::DetectSwipe() {
    const Vec2 swipe = m_LastPos - m_StartPos;
    m_IsQuickSwipeX = swipe.x > kSwipePixels;
    m_IsQuickSwipeY = swipe.y > kSwipePixels;
    m_IsQuickSwipeXn = swipe.x < -kSwipePixels;
    m_IsQuickSwipeYn = swipe.y < -kSwipePixels;

    // A faster swipe glides further: released after 0.1 s it adds (0.5 - 0.1) * 0.15 = 0.06 of the
    // screen, after 0.3 s only 0.03.
    const float boost = Clamp((kBoostSeconds - m_QuickSwipeTimer) * kBoostPerSecond, 0.f, kMaxBoost);
    // The difference of the two flags is 1, 0 or -1, which gives the boost its direction.
    m_DragRatioX += boost * (m_IsQuickSwipeX - m_IsQuickSwipeXn);
    m_DragRatioY += boost * (m_IsQuickSwipeY - m_IsQuickSwipeYn);
}

void TouchManager::EndPress() {
    m_QuickSwipeTimer = 0;
    m_IsPressed = m_IsDragging = m_IsDraggingHorizontally = false;
    m_LerpSpeed = m_TargetLerpSpeed = m_DefaultLerpSpeed;
    m_AllowButtonPress = true;
    RaycasterManager::SetUIRaycastEnabled(true);
}

void TouchManager::ScaleRatios(float factor) {
    for (float* ratio : {&m_DragRatioX, &m_DragRatioY, &m_FreeDragRatioX, &m_FreeDragRatioY}) *ratio *= factor;
}

void TouchManager::ClearSwipes() { m_IsQuickSwipeX = m_IsQuickSwipeY = m_IsQuickSwipeXn = m_IsQuickSwipeYn = false; }

}  // namespace mg
