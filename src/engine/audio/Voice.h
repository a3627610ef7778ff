#pragma once

// One sounding of a clip. Its source keeps these values current, and the output follows them once a frame.

#include <memory>

namespace mg {

class AudioClip;

struct Voice {
    // Hands a new voice to the output; none while there is no output.
    static std::shared_ptr<Voice> Start(std::shared_ptr<AudioClip> clip, double offsetSeconds);

    std::shared_ptr<AudioClip> clip;
    double offsetSeconds = 0;
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    // A voice that is merely let go plays on to its end.
    bool isStopped = false;
};

}  // namespace mg
