#pragma once

// Plays one clip at a time. Whether it is playing follows the frame clock, not the sound device.

#include <limits>
#include <memory>

#include "engine/scene/Component.h"

namespace mg {

class AudioClip;
struct Voice;

class AudioSource : public Component {
public:
    static constexpr float kMaxVolume = 2.4f;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    void SetLoop(bool loops);

    // From the start, or from where it was paused. Nothing happens without a clip, or while disabled or hidden.
    void Play();
    // Times are on Audio::Clock(). A source counts as playing while it waits for its start.
    void PlayScheduled(double startTime);
    void SetScheduledEndTime(double endTime) { m_EndTime = endTime; }
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_State == State::Waiting || m_State == State::Playing; }

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void OnDisable() override { Stop(); }
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Late; }

    void Advance();
    void UpdateVoice();

    std::shared_ptr<AudioClip> m_Clip;
    std::shared_ptr<Voice> m_Voice;
    State m_State = State::Stopped;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loops = false;
    // Seconds of the clip that had been played at the clock's time m_PositionTime.
    double m_Position = 0;
    double m_PositionTime = 0;
    double m_EndTime = kNever;
};

}  // namespace mg
