#pragma once

// Plays named clips on its node, one at a time. The first clip is the default.
//
//     m_Anim = &panel.Add<Animation>(kPopIn, kPopOut);
//     m_Anim->Replay();  m_Anim->Play("PopOut");
//
// When the node is hidden, a looping clip waits and any other jumps to its last pose, without its remaining events.

#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace mg {

class Animation : public Component {
public:
    template <std::same_as<AnimationClip>... Clips>
    explicit Animation(const Clips&... clips) : m_Clips{clips...} {}

    Animation& AddClip(AnimationClip clip);
    // Plays the default clip from its start whenever the node is shown.
    Animation& PlayOnEnable();

    // Shows the clip's first pose at once, unless that clip is already playing. An unknown name logs an error.
    void Play(std::string_view clipName = {});
    // Rewind and Play in one.
    void Replay(std::string_view clipName = {});
    // Shows the first pose of the clip played last, if any.
    void Rewind();
    // Leaves the pose as it is; the next Play starts from the beginning.
    void Stop() { m_Player.Stop(); }
    bool IsPlaying() const { return m_Player.IsPlaying(); }
    bool IsPlaying(std::string_view clipName) const { return IsPlaying() && m_Player.Clip().Name() == clipName; }
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    const AnimationClip* Find(std::string_view clipName) const;

    std::vector<AnimationClip> m_Clips;
    ClipPlayer m_Player;
    float m_Speed = 1;
    bool m_PlaysOnEnable = false;
    // The first pose gets a frame of its own.
    bool m_IsAtFirstPose = false;
};

}  // namespace mg
