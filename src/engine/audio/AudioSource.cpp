/*
 * Keeps a source's place in its clip by the clock and starts or stops a Voice to match. Advance
 * does the bookkeeping: it moves the position on, ends the clip and turns Waiting into Playing.
 * Anything that depends on the position calls it first. The voice may be null, in which case the
 * same states pass in silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Math.h"

namespace mg {

namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3;

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_Clip = std::move(clip);
    // Starts the synthesis, so that the clip is ready by the time it is played.
    if (m_Clip && Audio::IsOpen()) m_Clip->Samples();
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN, like a negative volume, ends up as 0.
    m_Volume = volume > 0 ? std::min(volume, kMaxVolume) : 0;
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    // The time since the last Advance was played at the old pitch and must be counted before it
    // changes.
    Advance();
    m_Pitch = pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    UpdateVoice();
}

void AudioSource::SetLoop(bool loops) {
    m_Loops = loops;
    UpdateVoice();
}

void AudioSource::Play() { PlayScheduled(Audio::Clock()); }

void AudioSource::PlayScheduled(double startTime) {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    // Stop also clears the end time, so SetScheduledEndTime has to follow this call. A paused
    // source skips it to keep its position.
    if (m_State != State::Paused) Stop();
    m_State = State::Waiting;
    m_PositionTime = std::max(startTime, Audio::Clock());
    Advance();
}

void AudioSource::Pause() {
    Advance();
    if (!IsPlaying()) return;
    // Stop sets the position to zero, so it is saved across the call.
    const double position = m_Position;
    Stop();
    m_Position = position;
    m_State = State::Paused;
}

void AudioSource::Stop() {
    if (m_Voice) m_Voice->isStopped = true;
    m_Voice = nullptr;
    m_State = State::Stopped;
    m_Position = 0;
    m_EndTime = kNever;
}

void AudioSource::Update() { Advance(); }

void AudioSource::Advance() {
    const double now = Audio::Clock();
    if (!IsPlaying() || now < m_PositionTime) return;
    if (now >= m_EndTime) return Stop();

    m_Position += (now - m_PositionTime) * m_Pitch;
    m_PositionTime = now;
    if (m_Loops) {
        m_Position = std::fmod(m_Position, m_Clip->Length());
    } else if (m_Position >= m_Clip->Length()) {
        // The device runs a little behind the frames, so the voice is left to finish by itself.
        m_Voice = nullptr;
        return Stop();
    }
    // m_PositionTime held the planned start until now. A frame that comes 0.01 s late at pitch 1
    // thus starts the voice 0.01 s into the clip, and the rhythm holds.
    if (m_State == State::Waiting) {
        m_State = State::Playing;
        m_Voice = Voice::Start(m_Clip, m_Position);
        UpdateVoice();
    }
}

void AudioSource::UpdateVoice() {
    if (!m_Voice) return;
    m_Voice->gain = m_Volume;
    m_Voice->pitch = m_Pitch;
    m_Voice->loops = m_Loops;
}

}  // namespace mg
