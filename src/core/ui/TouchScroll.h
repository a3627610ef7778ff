#pragma once

// Free-scrolling lists that move their own node with the pointer, wherever it is pressed, and slide an indicator along.

#include "engine/scene/Node.h"

namespace mg {

class TouchScroll : public Component {
public:
    void SetScrollLerpPos(float position) { m_ScrollerLerpPos = OnAxis(position); }
    // Inverse moves the content with the pointer, normal against it.
    void SetScrollingNormal() { m_IsScrollingInverse = false; }
    void SetScrollingInverse() { m_IsScrollingInverse = true; }
    virtual void ResetTouch() { EndPress(); }

    float m_ScrollerLerpSpeed = 5;
    // Units for each pixel.
    float m_ScrollSensitivity = 0.4f;
    // The indicator, and what marks the end of its way.
    Node* m_ScrollIndicator = nullptr;
    Node* m_ScrollIndicatorEnd = nullptr;

protected:
    struct Rules {
        int axis;
        float lower, upper;
        // The position at which the indicator is at its end.
        float indicatorEnd;
        // How long a press lasts before it drags.
        float pressSeconds;
        float normalFactor;
    };
    virtual Rules GetRules() const = 0;

private:
    void Start() override;
    void Update() override;
    void Drag(const Rules& rules);
    void EndPress();
    Vec3 OnAxis(float position) const;

    Vec3 m_ScrollerLerpPos{0};
    Vec3 m_ScrollIndicatorStartPos{0}, m_ScrollIndicatorEndPos{0};
    bool m_IsScrollingInverse = true;
    bool m_FingerTouched = false;
    float m_FingerTouchTime = 0;
    Vec2 m_StartPosition{0};
};

// In both lists "Min" is the upper bound of the position and "Max" the lower one.
class TouchScrollHorizontal : public TouchScroll {
public:
    float m_ScrollLimitMinX = 60, m_ScrollLimitMaxX = -500;

private:
    Rules GetRules() const override;
};

class TouchScrollVertical : public TouchScroll {
public:
    // Also scrolls back to the start.
    void ResetTouch() override;

    float m_ScrollLimitMinY = 150, m_ScrollLimitMaxY = 0;

private:
    void OnEnable() override { ResetTouch(); }
    Rules GetRules() const override;
};

}  // namespace mg
