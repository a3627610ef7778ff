/*
 * Plays a sound whose volume and pitch follow a combo count, which Play raises up to a maximum and
 * Step clears after two seconds without another Play.
 */
#include "shop/customers/RisingChime.h"

#include <algorithm>

#include "core/audio/SoundManager.h"

namespace mg {
namespace {

constexpr float kBaseVolume = 0.15f, kVolumeStep = 0.01f, kPitchStep = 0.1f;
constexpr float kComboSeconds = 2;

}  // namespace

void RisingChime::Play() {
    const auto combo = static_cast<float>(m_PitchCombo);
    // Combo 0 plays at volume 0.15 and pitch 1, combo 3 at 0.18 and 1.3.
    SoundManager::PlayAudio(m_AudioName, kBaseVolume + kVolumeStep * combo, 1 + kPitchStep * combo);
    m_PitchCombo = std::min(m_PitchCombo + 1, m_MaxCombo);
    m_PitchComboResetTimer = 0;
}

void RisingChime::Step(float seconds) {
    if (m_PitchCombo == 0) return;
    m_PitchComboResetTimer += seconds;
    if (m_PitchComboResetTimer >= kComboSeconds) m_PitchCombo = 0;
}

}  // namespace mg
