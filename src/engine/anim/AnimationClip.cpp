/*
 * Builds clips through chained calls and works out the value of a track at a given time. The
 * property methods wrap their keys in a Track and pass it to Add, which checks the keys and
 * stretches the clip to the last one. Changes go through Edit, which first copies data that
 * another clip shares, so copies made earlier keep their content.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Canvas.h"

namespace mg {

// The value is held before the first key and from the last one on. In between, the loop stops at
// the latest key not after `time`, so the divisor is above 0 even where keys share a time. With
// linear keys of 0 at 0 s and 10 at 2 s, time 0.5 gives 10 * 0.25 = 2.5.
Vec3 AnimationClip::Track::At(float time) const {
    const Keyframe* key = keys.data();
    if (time < key->time) return key->value;
    const Keyframe* last = &keys.back();
    if (time >= last->time) return last->value;
    while (key[1].time <= time) ++key;
    const Keyframe& next = key[1];
    return key->value + (next.value - key->value) * Eased(next.ease, (time - key->time) / (next.time - key->time));
}

AnimationClip::AnimationClip(std::string name) : m_Data(std::make_shared<Data>()) { m_Data->name = std::move(name); }

AnimationClip::Data& AnimationClip::Edit() {
    if (m_Data.use_count() > 1) m_Data = std::make_shared<Data>(*m_Data);
    return *m_Data;
}

AnimationClip& AnimationClip::Add(Track track) {
    // At reads the first key unchecked and relies on the order; equal times are allowed, for a
    // sudden jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
        throw std::invalid_argument("A track of the clip \"" + Name() + "\" needs keys in order of time");
    }
    Lasting(track.keys.back().time);
    Edit().tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, Keys keys) {
    return Add({Property::Position, std::move(path), std::move(keys)});
}

AnimationClip& AnimationClip::Offset(std::string path, Keys keys) {
    return Add({Property::Offset, std::move(path), std::move(keys)});
}

AnimationClip& AnimationClip::Rotation(std::string path, Keys keys) {
    return Add({Property::Rotation, std::move(path), std::move(keys)});
}

AnimationClip& AnimationClip::Scale(std::string path, Keys keys) {
    return Add({Property::Scale, std::move(path), std::move(keys)});
}

AnimationClip& AnimationClip::Alpha(std::string path, Keys keys) {
    // The clamp holds curves that overshoot, such as OutBack, within 0..1.
    const auto fade = [](Node& target, float alpha) { CanvasGroup::Of(target).m_Alpha = Clamp01(alpha); };
    return Value(std::move(path), fade, std::move(keys));
}

AnimationClip& AnimationClip::Value(std::string path, Setter set, Keys keys) {
    return Add({Property::Value, std::move(path), std::move(keys), std::move(set)});
}

AnimationClip& AnimationClip::Event(float time, std::function<void(Node&)> call) {
    auto& events = Edit().events;
    // Keeps the list sorted for the player's search, and events of the same time in the order they
    // were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(call)});
    return Lasting(time);
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> call) {
    return Event(time, [call = std::move(call)](Node&) { call(); });
}

AnimationClip& AnimationClip::Loop() {
    Edit().loops = true;
    return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    // Never shortens: 0.5 on a clip of 0.8 s leaves 0.8.
    Edit().length = std::max(Length(), seconds);
    return *this;
}

}  // namespace mg
