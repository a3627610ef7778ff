/*
 * Build creates the audio sources that the other methods use, so it has to run before Awake, which
 * loads the effects and starts in silence. An effect source is free when it holds no clip:
 * PlayAudio takes the first free one, and Update later clears sources that have finished. The
 * static calls go through Running() and do nothing without an instance. Volumes come from the
 * player's settings and the mute flag, and are worked out again when either changes.
 */
#include "core/audio/SoundManager.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace mg {

namespace {

constexpr float kVolumeStartUpSeconds = 0.1f;
constexpr float kLightTapVolume = 0.4f;
constexpr float kPopTapVolume = 0.15f;
constexpr float kPopTapPitch = 1.5f;
constexpr float kClosingPitch = 0.7f;

// The loop starts disabled; SetEnableLoop switches it on when counting begins.
AudioSource* AddLoop(Node& node, const std::string& name) {
    auto& source = node.Spawn<AudioSource>(name);
    source.SetClip(AudioClip::Load("Loops/" + name));
    source.SetLoop(true);
    source.SetEnabled(false);
    return &source;
}

}  // namespace

void SoundManager::Build() {
    Node& node = GetNode();
    m_MusicSrc01 = &node.Spawn<AudioSource>("Music01");
    m_MusicSrc02 = &node.Spawn<AudioSource>("Music02");

    const Json count = Settings::Field("effectSourceCount");
    // FreeOneFinishedSource indexes the list and takes a remainder by its size, so an empty pool
    // would read out of range and divide by zero.
    if (count.As<int>() < 1) count.Fail("expected at least 1");
    Node& effects = node.AddChild("Effects");
    for (int left = count.As<int>(); left > 0; --left) m_AudioSrcList.push_back(&effects.Add<AudioSource>());

    m_ExpIncrease = AddLoop(node, "ExpIncrease");
    m_CoinIncrease = AddLoop(node, "CoinIncrease");
    m_GemIncrease = AddLoop(node, "GemIncrease");
    m_TPIncrease = AddLoop(node, "TamerPointIncrease");
    m_LevelUpExpLoop = AddLoop(node, "LevelUpExp");
}

void SoundManager::Awake() {
    // A duplicate manager stops here, before it can reset the shared static volumes.
    if (!KeepFirstInstance()) return;
    LoadEffects();
    // Silent until the delayed call below applies the real settings, 0.1 seconds later.
    MusicVolume = SFXVolume = 0;
    ApplyMusicVolumes();
    After(kVolumeStartUpSeconds, [this] { EvaluateSoundVolume(); });
}

// Index 0 picks the first music source, whose crossfade weight starts at 1 while the other's
// starts at 0.
void SoundManager::Start() { SetAndPlayMusic(Settings::Get<std::string>("startMusic"), 0); }

void SoundManager::OnEnable() {
    CEventManager::AddListener(this, &SoundManager::CPlayer_OnVolumeChanged);
    CEventManager::AddListener(this, &SoundManager::CPlayer_OnGameDataFinishLoaded);
}

void SoundManager::OnDisable() { CEventManager::RemoveListeners(this); }

void SoundManager::Update() {
    FreeOneFinishedSource();
    if (m_IsBlendingMusic) StepCrossfade();
}

// Checks one source per frame in turn. With 8 sources, a finished one can wait up to 8 frames
// before PlayAudio may use it again.
void SoundManager::FreeOneFinishedSource() {
    AudioSource& source = *m_AudioSrcList[m_CheckFrameIndex];
    if (source.Clip() && !source.IsPlaying()) source.SetClip(nullptr);
    m_CheckFrameIndex = (m_CheckFrameIndex + 1) % m_AudioSrcList.size();
}

void SoundManager::EvaluateSoundVolume() {
    // The settings store how much to take away: a decrease of 0.3 gives a volume of 0.7.
    MusicVolume = m_IsMute ? 0 : 1 - CPlayerData::m_MusicVolumeDecrease;
    SFXVolume = m_IsMute ? 0 : 1 - CPlayerData::m_SoundVolumeDecrease;
    // Reaches effects that are already playing; the next PlayEffect on a source sets its own level
    // again.
    for (AudioSource* source : m_AudioSrcList) source->SetVolume(SFXVolume);
    ApplyMusicVolumes();
}

void SoundManager::MuteAllSound() { SetMute(true); }
void SoundManager::UnMuteAllSound() { SetMute(false); }

void SoundManager::SetMute(bool isMute) {
    // The flag is static and is set even without an instance, so a later EvaluateSoundVolume still
    // respects it.
    m_IsMute = isMute;
    if (SoundManager* self = Running()) self->EvaluateSoundVolume();
}

// While the game loads, so that no frame reads a recipe when its effect first plays.
void SoundManager::LoadEffects() {
    constexpr std::string_view kEffects = "SFX/";
    for (const std::string& name : AudioClip::ResourceNames()) {
        // The prefix is cut from the key, so "SFX/SFX_Popup" is found as "SFX_Popup", the form
        // that callers pass.
        if (name.starts_with(kEffects))
            m_LoadedAudioClip.try_emplace(name.substr(kEffects.size()), AudioClip::Load(name));
    }
}

// Loads on first use what LoadEffects did not find, music included. The reference points into the
// map, where later insertions do not move it.
const SoundManager::Clip& SoundManager::GetAudioClip(const std::string& audioName) {
    const auto [entry, isNew] = m_LoadedAudioClip.try_emplace(audioName);
    if (isNew) entry->second = AudioClip::Load("SFX/" + audioName);
    return entry->second;
}

void SoundManager::PlayEffect(AudioSource& source, const Clip& clip, float volume, float pitch) const {
    source.SetClip(clip);
    source.SetPitch(pitch);
    // The setting counts twice, so lowering it fades effects faster than linearly: with a
    // multiplier of 2, a setting of 0.5 and volume 1 give 2 * 0.5 * 0.5 = 0.5.
    source.SetVolume(m_SFXVolumeMultiplier * SFXVolume * SFXVolume * volume);
    source.Play();
}

void SoundManager::PlayAudio(const std::string& audioName, float volume, float pitch) {
    SoundManager* self = Running();
    if (!self || !GameInstance::m_HasFinishHideLoadingScreen) return;
    const auto free = std::ranges::find_if(self->m_AudioSrcList, [](AudioSource* source) { return !source->Clip(); });
    // When no source is free the effect is dropped, not queued, and nothing already playing is cut
    // off.
    if (free != self->m_AudioSrcList.end()) self->PlayEffect(**free, self->GetAudioClip(audioName), volume, pitch);
}

void SoundManager::PlayAudioDelayed(const std::string& audioName, float delayTime, float volume, float pitch) {
    // The name is captured by copy because the caller's string may be gone by then. Loading state
    // and free sources are checked when the delay ends, not now.
    if (SoundManager* self = Running()) self->After(delayTime, [=] { PlayAudio(audioName, volume, pitch); });
}

void SoundManager::PlayAudioForceChannel(const std::string& audioName, float volume, float pitch, int channel) {
    SoundManager* self = Running();
    if (!self || !GameInstance::m_HasFinishHideLoadingScreen) return;
    if (channel < 0 || channel >= std::ssize(self->m_AudioSrcList)) {
        return Log::Warning("There is no sound channel {}", channel);
    }
    AudioSource& source = *self->m_AudioSrcList[channel];
    const Clip& clip = self->GetAudioClip(audioName);
    // A different clip replaces whatever the channel is playing. The same clip can play again once
    // the sweep in Update has cleared the source.
    if (source.Clip() != clip) self->PlayEffect(source, clip, volume, pitch);
}

// Taps have fixed levels: this one ignores the volume passed in, and the pop tap ignores the pitch
// as well.
void SoundManager::GenericLightTap(float, float pitch) { PlayAudio("SFX_ButtonLightTap", kLightTapVolume, pitch); }
void SoundManager::GenericPopTap(float, float) { PlayAudio("SFX_Popup", kPopTapVolume, kPopTapPitch); }
void SoundManager::GenericConfirm(float volume, float pitch) { PlayAudio("SFX_Popup", volume, pitch); }
// Closing reuses the confirm sound at 0.7 of the pitch, so it sounds lower.
void SoundManager::GenericCancel(float volume, float pitch) { PlayAudio("SFX_Popup", volume, pitch * kClosingPitch); }
void SoundManager::GenericMenuOpen(float volume, float pitch) { GenericConfirm(volume, pitch); }
void SoundManager::GenericMenuClose(float volume, float pitch) { GenericCancel(volume, pitch); }
void SoundManager::GenericPurchase(float volume, float pitch) { PlayAudio("SFX_Gift", volume, pitch); }

// Takes a pointer to member so that the static callers can name a loop before an instance is known
// to exist.
void SoundManager::SetEnableLoop(AudioSource* SoundManager::*loop, bool isEnable) {
    SoundManager* self = Running();
    if (!self) return;
    AudioSource& source = *(self->*loop);
    if (SFXVolume == 0) return source.Stop();
    // Callers may repeat the same request; only a change of state gets as far as Play.
    if (source.IsEnabled() == isEnable) return;
    source.SetEnabled(isEnable);
    if (isEnable) source.Play();
}

void SoundManager::SetEnableSound_ExpIncrease(bool isEnable) { SetEnableLoop(&SoundManager::m_ExpIncrease, isEnable); }

void SoundManager::SetEnableSound_CoinIncrease(bool isEnable) {
    SetEnableLoop(&SoundManager::m_CoinIncrease, isEnable);
}

void SoundManager::SetEnableSound_GemIncrease(bool isEnable) { SetEnableLoop(&SoundManager::m_GemIncrease, isEnable); }

void SoundManager::SetEnableSound_TamerPointIncrease(bool isEnable) {
    SetEnableLoop(&SoundManager::m_TPIncrease, isEnable);
}

void SoundManager::SetEnableSound_LevelupExpLoop(bool isEnable) {
    SetEnableLoop(&SoundManager::m_LevelUpExpLoop, isEnable);
}

}  // namespace mg
