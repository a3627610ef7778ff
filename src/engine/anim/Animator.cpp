/*
 * Chooses a clip by the parameters and blends to it. Adding a state, changing a parameter or being
 * shown only marks a choice as due; Update makes it before advancing the player, so several
 * changes between two updates lead to one blend at most.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"

namespace mg {

Animator& Animator::State(AnimationClip clip, std::string parameter, int value) {
    m_States.push_back({std::move(clip), std::move(parameter), value});
    m_MustChoose = true;
    return *this;
}

Animator& Animator::BlendTime(float seconds) {
    m_BlendTime = seconds;
    return *this;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    // An unset parameter reads as 0, so setting it to 0 stores nothing and asks for no new choice.
    if (GetInteger(parameter) == value) return;
    std::erase_if(m_Parameters, [&](const auto& entry) { return entry.first == parameter; });
    m_Parameters.emplace_back(parameter, value);
    m_MustChoose = true;
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const auto& [name, value] : m_Parameters) {
        if (name == parameter) return value;
    }
    return 0;
}

// Shown again, it starts its state afresh instead of blending from a pose that nobody saw.
void Animator::OnEnable() {
    m_State = kNoState;
    m_MustChoose = true;
}

void Animator::ChooseState() {
    // The order of adding is the priority. A state without a parameter compares 0 with 0 and so
    // holds when reached, which is why it belongs last.
    const auto chosen = std::ranges::find_if(
        m_States, [this](const StateRule& state) { return GetInteger(state.parameter) == state.value; });
    const int state = static_cast<int>(chosen - m_States.begin());
    // If no rule holds, the present state plays on.
    if (chosen == m_States.end() || state == m_State) return;
    const bool isFirst = std::exchange(m_State, state) == kNoState;
    m_Player.BlendTo(GetNode(), chosen->clip, isFirst ? 0 : m_BlendTime);
}

void Animator::Update() {
    if (std::exchange(m_MustChoose, false)) ChooseState();
    if (m_Speed > 0) m_Player.Advance(Time::Delta() * m_Speed);
}

}  // namespace mg
