#pragma once

// A named piece of motion, made of keyframed tracks. A track names its node by the path from the animated node
// ("" is that node itself), so one clip serves any number of instances. Copies share their data.
//
//     static const auto kPopIn = AnimationClip("PopIn")
//         .Scale("", {{0, 0.6f}, {0.2f, 1, Ease::OutBack}})
//         .Alpha("", {{0, 0}, {0.1f, 1}})
//         .Rotation("Body/Arm", {{0, {0, 0, -20}}, {0.2f, {0, 0, 0}}});

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"

namespace mg {

class Node;

// A value at a time in seconds, and the curve that leads to it from the key before. One number stands for all three.
struct Keyframe {
    Keyframe(float time, Vec3 value, Ease ease = Ease::InOutSine) : time(time), value(value), ease(ease) {}
    Keyframe(float time, float value, Ease ease = Ease::InOutSine) : Keyframe(time, Vec3(value), ease) {}

    float time;
    Vec3 value;
    Ease ease;
};

class AnimationClip {
public:
    using Keys = std::vector<Keyframe>;
    using Setter = std::function<void(Node& target, float value)>;

    enum class Property { Position, Offset, Rotation, Scale, Value };
    struct Track {
        Property property;
        std::string path;
        Keys keys;
        Setter set;

        Vec3 At(float time) const;
    };
    struct TimedEvent {
        float time;
        std::function<void(Node& animated)> call;
    };

    explicit AnimationClip(std::string name = {});

    // Local position; Offset adds to the place where the node stood before it was first animated.
    AnimationClip& Position(std::string path, Keys keys);
    AnimationClip& Offset(std::string path, Keys keys);
    // Pitch, yaw and roll in degrees; a key may lie several turns away. In the interface, roll is the one to use.
    AnimationClip& Rotation(std::string path, Keys keys);
    AnimationClip& Scale(std::string path, Keys keys);
    // Fades an interface node with all below it, through a canvas group that is added if need be.
    AnimationClip& Alpha(std::string path, Keys keys);
    // Any other number.
    AnimationClip& Value(std::string path, Setter set, Keys keys);

    AnimationClip& Event(float time, std::function<void(Node& animated)> call);
    AnimationClip& Event(float time, std::function<void()> call);
    AnimationClip& Loop();
    // Lengthens the clip beyond its last key or event.
    AnimationClip& Lasting(float seconds);

    const std::string& Name() const { return m_Data->name; }
    float Length() const { return m_Data->length; }
    bool IsLooping() const { return m_Data->loops; }
    const std::vector<Track>& Tracks() const { return m_Data->tracks; }
    const std::vector<TimedEvent>& Events() const { return m_Data->events; }

private:
    struct Data {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<TimedEvent> events;
    };

    Data& Edit();
    AnimationClip& Add(Track track);

    std::shared_ptr<Data> m_Data;
};

}  // namespace mg
