#pragma once

// A knob on a horizontal track, with a label for its value.

#include <functional>

#include "engine/scene/Node.h"

namespace mg {

class UIText;

using SliderPercentEvent = std::function<void(float percent)>;

class SliderUI : public Component {
public:
    // The track's handlers.
    void OnSliderPress(int = 0) { FollowPointer(); }
    void OnSliderDrag(int = 0) { FollowPointer(); }
    void OnRelease();
    // Raises no event. The knob stays on the track, but the label shows also a value beyond 0..1.
    void SetSliderPosByPercent(float percent);

    UIText* m_PercentText = nullptr;
    // What the label shows at the end of the track, and with how many decimals.
    float m_PercentMultiplier = 255;
    float m_DecimalAmount = 0;
    Node* m_SliderIcon = nullptr;
    Node* m_StartPoint = nullptr;
    Node* m_EndPoint = nullptr;
    float m_Percent = 0;
    SliderPercentEvent m_SliderEvent;
    std::function<void()> m_OnReleaseEvent;

private:
    void FollowPointer();
};

}  // namespace mg
