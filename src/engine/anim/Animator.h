#pragma once

// A small state machine over clips. The state is the first one added whose condition holds; a change blends over.
//
//     m_Anim = &model.Add<Animator>().State(kWalk, "IsWalking", true).State(kIdle);
//     m_Anim->SetBool("IsWalking", true);
//
// Parameters are 0 or false until set, and keep their values while the node is hidden.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace mg {

class Animator : public Component {
public:
    Animator& State(AnimationClip clip, std::string parameter, int value);
    // The state for when no earlier one holds.
    Animator& State(AnimationClip clip) { return State(std::move(clip), {}, 0); }
    Animator& BlendTime(float seconds);

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    // 0 freezes the pose.
    void SetSpeed(float speed) { m_Speed = speed; }
    float Speed() const { return m_Speed; }
    // The name of the clip that the last frame showed.

private:
    struct StateRule {
        AnimationClip clip;
        std::string parameter;
        int value;
    };

    void OnEnable() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    void ChooseState();

    static constexpr int kNoState = -1;

    std::vector<StateRule> m_States;
    std::vector<std::pair<std::string, int>> m_Parameters;
    ClipPlayer m_Player;
    int m_State = kNoState;
    float m_Speed = 1;
    float m_BlendTime = 0.12f;
    bool m_MustChoose = true;
};

}  // namespace mg
