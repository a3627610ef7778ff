#pragma once

// The sound output. Until it is opened, and wherever there is no sound device, the game runs the same but silent.
// Whatever plays together is turned down as a whole while it could add up to more than the headroom allows, and
// then passes a limiter, so it never reaches full scale.

#include <vector>

namespace mg {

class Audio {
public:
    static constexpr int kSampleRate = 44100;

    // False when there is no sound device.
    static bool Open();
    // An output that plays into memory instead, for measuring.
    static bool OpenLoopback();
    static void Close();
    static bool IsOpen();

    // Hands what the sources did in this frame to the output.
    static void Poll();
    static void SetMuted(bool muted);
    // The seconds by which sources are scheduled. It follows the frame clock, so it is the same without a device.
    static double Clock();

    // The loopback output's next samples, left and right in turn.
    static std::vector<float> Render(float seconds);
};

}  // namespace mg
