/*
 * Scrolls a node along one axis by easing it towards a target position that dragging moves. Each
 * frame the update eases first, then reads the pointer, and hands over to the drag step once a
 * press has lasted long enough. The two subclasses share all of this and differ only in the rules
 * they return: axis, limits, press time and direction factor.
 */
#include "core/ui/TouchScroll.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace mg {

void TouchScroll::Start() {
    // Both nodes are needed, since the indicator slides between their positions as they are now;
    // the update makes the same check.
    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd) return;
    m_ScrollIndicatorStartPos = m_ScrollIndicator->Position();
    m_ScrollIndicatorEndPos = m_ScrollIndicatorEnd->Position();
}

void TouchScroll::Update() {
    const Rules rules = GetRules();
    Node& content = GetNode();
    content.SetLocalPosition(Lerp(content.LocalPosition(), m_ScrollerLerpPos, Time::Delta() * m_ScrollerLerpSpeed));
    const float position = content.LocalPosition()[rules.axis];

    if (Input::PointerWentDown()) {
        m_StartPosition = Input::PointerPosition();
        m_FingerTouched = true;
    }
    if (m_FingerTouched) m_FingerTouchTime += Time::Delta();
    // A content node outside the limits has to ease back between them before it can be dragged.
    if (m_FingerTouchTime > rules.pressSeconds && position >= rules.lower && position <= rules.upper) Drag(rules);
    if (Input::PointerWentUp()) EndPress();

    if (m_ScrollIndicator && m_ScrollIndicatorEnd) {
        // Horizontally, -250 of -500 puts the indicator halfway; vertically, 75 of 150 does. The
        // divisor must not be zero, and the vertical lower limit is zero by default.
        m_ScrollIndicator->SetPosition(
            Lerp(m_ScrollIndicatorStartPos, m_ScrollIndicatorEndPos, position / rules.indicatorEnd));
    }
}

void TouchScroll::Drag(const Rules& rules) {
    const Vec2 pointer = Input::PointerPosition();
    // Storing the pointer as the new start makes each call count only the movement since the last
    // one. At sensitivity 0.4, 10 pixels give 4 units: +4 when inverse, -8 when normal and
    // horizontal.
    const float moved = (pointer - std::exchange(m_StartPosition, pointer))[rules.axis] * m_ScrollSensitivity;
    const float target = m_ScrollerLerpPos[rules.axis] + moved * (m_IsScrollingInverse ? 1 : rules.normalFactor);
    SetScrollLerpPos(Clamp(target, rules.lower, rules.upper));
}

void TouchScroll::EndPress() {
    m_FingerTouched = false;
    m_FingerTouchTime = 0;
}

Vec3 TouchScroll::OnAxis(float position) const {
    Vec3 point(0);
    point[GetRules().axis] = position;
    return point;
}

TouchScroll::Rules TouchScrollHorizontal::GetRules() const {
    return {.axis = 0,
            .lower = m_ScrollLimitMaxX,
            .upper = m_ScrollLimitMinX,
            .indicatorEnd = m_ScrollLimitMaxX,
            .pressSeconds = 0.001f,
            .normalFactor = -2};
}

TouchScroll::Rules TouchScrollVertical::GetRules() const {
    return {.axis = 1,
            .lower = m_ScrollLimitMaxY,
            .upper = m_ScrollLimitMinY,
            .indicatorEnd = m_ScrollLimitMinY,
            .pressSeconds = 0.01f,
            .normalFactor = -1};
}

void TouchScrollVertical::ResetTouch() {
    TouchScroll::ResetTouch();
    SetScrollLerpPos(0);
}

}  // namespace mg
