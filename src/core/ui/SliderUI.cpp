/*
 * Turns the pointer's place between the two end points into a share from 0 to 1, and a share into
 * the knob's place and the label's text.
 */
#include "core/ui/SliderUI.h"

#include "engine/input/Input.h"
#include "engine/ui/UIText.h"

namespace mg {

void SliderUI::FollowPointer() {
    const float start = m_StartPoint->Position().x, end = m_EndPoint->Position().x;
    SetSliderPosByPercent(Clamp01((Input::PointerPosition().x - start) / (end - start)));
    if (m_SliderEvent) m_SliderEvent(m_Percent);
}

void SliderUI::OnRelease() {
    if (m_OnReleaseEvent) m_OnReleaseEvent();
}

void SliderUI::SetSliderPosByPercent(float percent) {
    m_Percent = percent;
    const float x = Lerp(m_StartPoint->Position().x, m_EndPoint->Position().x, percent);
    m_SliderIcon->SetPosition({x, m_SliderIcon->Position().y, 0});

    // Rounds down: half of 255 shows 127 with no decimals and 127.5 with one.
    const float steps = std::pow(10.f, std::max(m_DecimalAmount, 0.f));
    m_PercentText->SetText(fmt::to_string(std::floor(percent * steps * m_PercentMultiplier) / steps));
}

}  // namespace mg
