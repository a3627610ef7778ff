/*
 * Looks up clips by name and hands them to the ClipPlayer, which Update advances by the scaled
 * frame time. Starting or rewinding sets a flag that makes the next Update advance by 0, so a long
 * frame cannot skip the first pose.
 */
#include "engine/anim/Animation.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace mg {

Animation& Animation::AddClip(AnimationClip clip) {
    m_Clips.push_back(std::move(clip));
    return *this;
}

Animation& Animation::PlayOnEnable() {
    m_PlaysOnEnable = true;
    if (IsActiveAndEnabled()) Replay();
    return *this;
}

const AnimationClip* Animation::Find(std::string_view clipName) const {
    for (const AnimationClip& clip : m_Clips) {
        // An empty name matches the first clip; without any clips it ends in the error below.
        if (clipName.empty() || clip.Name() == clipName) return &clip;
    }
    Log::Error("\"{}\" has no clip \"{}\"", GetNode().Name(), clipName);
    return nullptr;
}

void Animation::Play(std::string_view clipName) {
    const AnimationClip* clip = Find(clipName);
    if (clip && !IsPlaying(clip->Name())) Replay(clipName);
}

void Animation::Replay(std::string_view clipName) {
    const AnimationClip* clip = Find(clipName);
    if (!clip) return;
    m_IsAtFirstPose = true;
    m_Player.Start(GetNode(), *clip);
}

void Animation::Rewind() {
    m_IsAtFirstPose = true;
    m_Player.Seek(0);
}

void Animation::OnEnable() {
    if (m_PlaysOnEnable) Replay();
}

// Without the jump, something hidden half-way through its entrance would come back shrunk or faded.
void Animation::OnDisable() {
    if (!IsPlaying() || m_Player.Clip().IsLooping()) return;
    // Seek only sets the time and applies the tracks, so no event is raised on the way to the end.
    m_Player.Stop();
    m_Player.Seek(m_Player.Clip().Length());
}

void Animation::Update() {
    // A step of 0 still raises the events at time 0.
    if (IsPlaying()) m_Player.Advance(std::exchange(m_IsAtFirstPose, false) ? 0 : Time::Delta() * m_Speed);
}

}  // namespace mg
