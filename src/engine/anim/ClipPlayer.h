#pragma once

// Plays one clip at a time on a subtree. Animation and Animator are built on it.

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Handle.h"

namespace mg {

class ClipPlayer {
public:
    // Shows the clip's first pose at once.
    void Start(Node& root, const AnimationClip& clip);
    // Blends from the present pose instead; what the clip does not move goes back to where it was before any clip did.
    void BlendTo(Node& root, const AnimationClip& clip, float seconds);
    void Advance(float seconds);
    // Shows the pose of that moment and goes on from there; the events before it are passed over.
    void Seek(float time);
    void Stop() { m_IsPlaying = false; }

    bool IsPlaying() const { return m_IsPlaying; }
    const AnimationClip& Clip() const { return m_Clip; }

private:
    using Property = AnimationClip::Property;

    // A node's position, rotation or scale that some clip has moved.
    struct Channel {
        Handle<Node> node;
        Property property;
        Vec4 rest;
        Vec4 blendFrom;
    };
    struct Target {
        Handle<Node> node;
        Vec3 restPosition{0};
        bool wasFound = false;
    };

    Target Bind(const AnimationClip::Track& track);
    void Load(Node& root, const AnimationClip& clip);
    void ApplyTracks();
    void ApplyBlended();
    void RaiseEventsUpTo(float time);

    Node* m_Root = nullptr;
    AnimationClip m_Clip;
    std::vector<Target> m_Targets;
    std::vector<Channel> m_Channels;
    float m_Time = 0;
    float m_BlendTime = 0;
    float m_BlendLength = 0;
    std::size_t m_NextEvent = 0;
    // Counts starts and seeks, so that a step notices when an event has taken the player elsewhere.
    unsigned m_Run = 0;
    bool m_IsPlaying = false;
};

}  // namespace mg
