/*
 * Runs music on two sources, with m_IsMusic02 telling which one is current. BlendToMusic starts
 * the new track on one source and makes it current, then StepCrossfade shifts the weights frame by
 * frame until the old one is silent. QueueMusic instead schedules the idle source to take over at
 * an exact time on the audio clock.
 */
#include "core/audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"

namespace mg {

namespace {

void SetMusic(AudioSource& source, const std::shared_ptr<AudioClip>& clip) {
    source.SetClip(clip);
    // Looping comes from the clip's recipe; a null clip turns it off.
    source.SetLoop(clip && clip->Recipe().loops);
}

}  // namespace

void SoundManager::ApplyMusicVolumes() {
    // Multiplier, crossfade weight and player setting are multiplied: 0.5 * 0.5 * 0.8 gives 0.2
    // halfway through a linear blend.
    m_MusicSrc01->SetVolume(m_MusicVolumeMultiplier * m_MusicVolume01 * MusicVolume);
    m_MusicSrc02->SetVolume(m_MusicVolumeMultiplier * MusicVolume * m_MusicVolume02);
}

void SoundManager::SetAndPlayMusic(const std::string& audioName, int index) {
    SoundManager* self = Running();
    if (!self) return;
    AudioSource& source = index == 0 ? *self->m_MusicSrc01 : *self->m_MusicSrc02;
    SetMusic(source, self->GetAudioClip(audioName));
    source.Play();
}

void SoundManager::PlayMusic() {
    if (SoundManager* self = Running()) self->CurrentMusic().Play();
}

void SoundManager::PauseMusic() {
    SoundManager* self = Running();
    if (!self) return;
    // Both sources are paused, since both can be sounding during a blend. PlayMusic restarts the
    // current one alone.
    self->m_MusicSrc01->Pause();
    self->m_MusicSrc02->Pause();
}

void SoundManager::StopMusic() {
    SoundManager* self = Running();
    if (!self) return;
    self->m_MusicSrc01->Stop();
    self->m_MusicSrc02->Stop();
}

void SoundManager::BlendToMusic(const std::string& audioName, float blendSpeed, bool isLinearBlend) {
    SoundManager* self = Running();
    if (!self) return;
    const Clip& clip = self->GetAudioClip(audioName);
    // The cache holds one clip per name, so equal pointers mean that this track is already
    // current, and it plays on without a restart.
    if (self->CurrentMusic().Clip() == clip) return;

    self->m_QueuedMusic = nullptr;
    self->m_MusicBlendSpeed = blendSpeed;
    self->m_IsLinearBlend = isLinearBlend;
    // Takes the second source if it is empty, otherwise the first. This must be set before the
    // calls to CurrentMusic() below, which then return the incoming source.
    self->m_IsMusic02 = !self->m_MusicSrc02->Clip();
    self->m_IsBlendingMusic = true;
    SetMusic(self->CurrentMusic(), clip);
    self->CurrentMusic().Play();
}

void SoundManager::StepCrossfade() {
    float& incoming = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
    float& outgoing = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
    const float step = Time::Delta() * m_MusicBlendSpeed;
    if (m_IsLinearBlend) {
        m_LinearBlendAmount += step;
        incoming = Clamp01(m_LinearBlendAmount);
        outgoing = 1 - incoming;
    } else {
        // Each step covers a share of what is left: with a step of 0.1, outgoing goes 1, 0.9, 0.81
        // and never quite reaches 0.
        outgoing = Lerp(outgoing, 0.f, step);
        incoming = Lerp(incoming, 1.f, step);
    }

    // Hence this cut-off, which snaps the weights to their end values. At 0.05, a linear blend
    // ends once it has passed 95 percent.
    if (outgoing < m_MusicLerpClipLower) {
        m_LinearBlendAmount = 0;
        m_IsBlendingMusic = false;
        incoming = 1;
        outgoing = 0;
        // Emptying the old source lets the next BlendToMusic choose it. A queued track lives on
        // that same source, so it must not be cleared then.
        if (!m_QueuedMusic) IdleMusic().SetClip(nullptr);
    }
    if (m_QueuedMusic) incoming = outgoing = 1;
    ApplyMusicVolumes();
}

void SoundManager::QueueMusic(const std::string& startAudioName, const std::string& audioName, float) {
    SoundManager* self = Running();
    if (!self) return;
    const Clip& first = self->GetAudioClip(startAudioName);
    if (!first) return Log::Warning("There is no music \"{}\" to follow", startAudioName);
    const float offset = Time::Delta();
    Log::Message("timeOffset {}", offset);
    // The clip is taken to have just started, so it ends one length from now, plus one frame:
    // clock 100, length 30 and frame 0.02 give 130.02.
    const double changeTime = Audio::Clock() + first->Length() + offset;

    self->m_QueuedMusic = self->GetAudioClip(audioName);
    AudioSource& next = self->IdleMusic();
    SetMusic(next, self->m_QueuedMusic);
    // The idle source usually has a weight of 0, so it copies the current level to be heard when
    // it takes over.
    next.SetVolume(self->CurrentMusic().Volume());
    next.PlayScheduled(changeTime);
    // Start and end share one time, so the tracks meet without overlapping.
    self->CurrentMusic().SetScheduledEndTime(changeTime);
}

void SoundManager::StopQueueMusic() {
    SoundManager* self = Running();
    if (!self) return;
    self->m_QueuedMusic = nullptr;
    // Taking the clip away also leaves the scheduled source with nothing to play.
    self->IdleMusic().SetClip(nullptr);
}

}  // namespace mg
