#pragma once

// A sound that gets higher and louder while it is repeated quickly.

#include <string>

namespace mg {

class RisingChime {
public:
    RisingChime(std::string audioName, int maxCombo) : m_AudioName(std::move(audioName)), m_MaxCombo(maxCombo) {}

    void Play();
    void Step(float seconds);

private:
    std::string m_AudioName;
    int m_MaxCombo;
    int m_PitchCombo = 0;
    float m_PitchComboResetTimer = 0;
};

}  // namespace mg
