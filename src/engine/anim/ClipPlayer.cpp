/*
 * Moves nodes along a clip's tracks and raises its events. Load binds the tracks to nodes; Seek
 * and Advance then set the time and write the pose, which Advance mixes with an earlier one during
 * a blend. Targets run parallel to the clip's tracks, while channels are kept from clip to clip
 * and remember where nodes stood at first. Events may call back into the player, so m_Run changes
 * with each load and seek to tell a step under way to leave off.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace mg {

namespace {

using Property = AnimationClip::Property;

Vec4 AsVector(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion constructor takes w first, while the vector holds it last.
Quat AsRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Vec4 Read(const Node& node, Property property) {
    if (property == Property::Rotation) return AsVector(node.LocalRotation());
    return {property == Property::Scale ? node.LocalScale() : node.LocalPosition(), 0};
}

void Write(Node& node, Property property, Vec4 value) {
    if (property == Property::Rotation) return node.SetLocalRotation(AsRotation(value));
    if (property == Property::Scale) return node.SetLocalScale(Vec3(value));
    node.SetLocalPosition(Vec3(value));
}

// Rotations need slerp, as a plain mix of their components would not keep unit length.
Vec4 Mix(Property property, Vec4 from, Vec4 to, float weight) {
    if (property != Property::Rotation) return glm::mix(from, to, weight);
    return AsVector(glm::slerp(AsRotation(from), AsRotation(to), weight));
}

// Limbs and interface nodes turn about one axis, which takes a third of the work.
Quat RotationOf(Vec3 angles) {
    // Past this line at most one of x and z is not 0, so their sum is that angle: (0, 0, 90) gives
    // a half of 45 degrees, and w and z of about 0.707.
    if (angles.y != 0 || (angles.x != 0 && angles.z != 0)) return Euler(angles);
    const float half = glm::radians(angles.x + angles.z) / 2;
    const float sine = std::sin(half);
    return {std::cos(half), angles.x != 0 ? sine : 0, 0, angles.z != 0 ? sine : 0};
}

}  // namespace

void ClipPlayer::Start(Node& root, const AnimationClip& clip) {
    Load(root, clip);
    Seek(0);
}

void ClipPlayer::BlendTo(Node& root, const AnimationClip& clip, float seconds) {
    Load(root, clip);
    // Has to run after Load, which drops channels of vanished nodes and adds those the new clip
    // needs, and before ApplyBlended, which overwrites the present pose.
    for (Channel& channel : m_Channels) channel.blendFrom = Read(*channel.node, channel.property);
    m_BlendTime = 0;
    m_BlendLength = seconds;
    ApplyBlended();
}

void ClipPlayer::Load(Node& root, const AnimationClip& clip) {
    m_Root = &root;
    m_Clip = clip;
    // Channels of living nodes stay, because reading their rest again now would take an animated
    // pose for it.
    std::erase_if(m_Channels, [](const Channel& channel) { return !channel.node; });
    m_Targets.clear();
    for (const auto& track : clip.Tracks()) m_Targets.push_back(Bind(track));
    m_Time = m_BlendTime = m_BlendLength = 0;
    m_NextEvent = 0;
    m_IsPlaying = true;
    ++m_Run;
}

ClipPlayer::Target ClipPlayer::Bind(const AnimationClip::Track& track) {
    Node* node = track.path.empty() ? m_Root : m_Root->Find(track.path);
    if (!node) {
        Log::Warning("The clip \"{}\" finds no \"{}\" below \"{}\"", m_Clip.Name(), track.path, m_Root->Name());
        return {};
    }
    // Value tracks have no channel, so they take no part in blending: the setter gets the clip's
    // own number from the first frame.
    if (track.property == Property::Value) return {node, Vec3(0), true};

    // Both move the local position, so they must share one channel and one rest.
    const Property property = track.property == Property::Offset ? Property::Position : track.property;
    auto channel = std::ranges::find_if(
        m_Channels, [&](const Channel& known) { return known.node.Get() == node && known.property == property; });
    if (channel == m_Channels.end()) {
        const Vec4 rest = Read(*node, property);
        channel = m_Channels.insert(channel, {node, property, rest, rest});
    }
    return {node, Vec3(channel->rest), true};
}

void ClipPlayer::Seek(float time) {
    const auto& events = m_Clip.Events();
    m_Time = time;
    // An event exactly at `time` is still to come: with events at 0, 0.5 and 1, Seek(0.5) leaves
    // the one at 0.5 for the next Advance.
    m_NextEvent = std::ranges::lower_bound(events, time, {}, &AnimationClip::TimedEvent::time) - events.begin();
    ++m_Run;
    ApplyTracks();
}

void ClipPlayer::Advance(float seconds) {
    if (!m_IsPlaying) return;
    const float length = m_Clip.Length();
    const float reached = m_Time + seconds;
    const bool loops = m_Clip.IsLooping() && length > 0;
    const bool wraps = loops && reached >= length;
    // A loop of 1 s that stands at 0.9 and advances by 0.3 goes on at 0.2; other clips stop at
    // their length.
    m_Time = wraps ? std::fmod(reached, length) : std::min(reached, length);

    // A blend longer than its clip keeps the player running until the blend is over.
    if (m_BlendTime < m_BlendLength) {
        m_BlendTime += seconds;
        ApplyBlended();
    } else {
        ApplyTracks();
    }
    // Before the events, so that the last one can play the clip again.
    m_IsPlaying = loops || reached < length || m_BlendTime < m_BlendLength;

    // After a wrap, the events up to the end come before those of the new round. If one of them
    // starts, seeks or stops the player, the rest of this step no longer applies.
    if (wraps) {
        const unsigned run = m_Run;
        RaiseEventsUpTo(length);
        if (m_Run != run || !m_IsPlaying) return;
        m_NextEvent = 0;
    }
    RaiseEventsUpTo(m_Time);
}

void ClipPlayer::RaiseEventsUpTo(float time) {
    if (m_NextEvent >= m_Clip.Events().size()) return;
    // An event may start another clip, which must not free the one that is calling.
    const AnimationClip clip = m_Clip;
    const auto& events = clip.Events();
    const unsigned run = m_Run;
    // The index moves on before the call, so an event that seeks or starts a clip finds its new
    // index left untouched.
    while (m_Run == run && m_NextEvent < events.size() && events[m_NextEvent].time <= time) {
        events[m_NextEvent++].call(*m_Root);
    }
}

void ClipPlayer::ApplyTracks() {
    const auto& tracks = m_Clip.Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& track = tracks[i];
        Target& target = m_Targets[i];
        // A model that was swapped has new nodes under the old names.
        if (!target.node && target.wasFound) target = Bind(track);
        Node* node = target.node;
        // Bind warns and clears wasFound when it finds nothing, so a missing node is not searched
        // for again in each frame.
        if (!node) continue;

        const Vec3 value = track.At(m_Time);
        switch (track.property) {
            case Property::Position: node->SetLocalPosition(value); break;
            case Property::Offset: node->SetLocalPosition(target.restPosition + value); break;
            case Property::Rotation: node->SetLocalRotation(RotationOf(value)); break;
            case Property::Scale: node->SetLocalScale(value); break;
            case Property::Value: track.set(*node, value.x); break;
        }
    }
}

void ClipPlayer::ApplyBlended() {
    // Going to rest first lets whatever this clip does not move blend back there. The clip's pose
    // is then written over it and read back below as the goal of the mix.
    for (const Channel& channel : m_Channels) {
        if (channel.node) Write(*channel.node, channel.property, channel.rest);
    }
    ApplyTracks();
    // Also keeps a blend length of 0 out of the division.
    if (m_BlendTime >= m_BlendLength) return;
    const float weight = m_BlendTime / m_BlendLength;
    // At 0.03 s of 0.12 the weight is 0.25, so a node on its way from x 0 to x 4 stands at 1.
    for (const auto& [node, property, rest, from] : m_Channels) {
        if (node) Write(*node, property, Mix(property, from, Read(*node, property), weight));
    }
}

}  // namespace mg
