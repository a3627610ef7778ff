#pragma once

// Plays every sound of the game: effects by name from a fixed pool of sources, the five counting loops, and music on
// two sources that crossfade. Effects are dropped until the loading screen has hidden.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/CSingleton.h"

namespace mg {

class AudioClip;
class AudioSource;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_VolumeChanged;

class SoundManager : public CSingleton<SoundManager> {
public:
    static void PlayAudio(const std::string& audioName, float volume = 1, float pitch = 1);
    static void PlayAudioDelayed(const std::string& audioName, float delayTime, float volume = 1, float pitch = 1);
    // Does not restart the clip that the channel already holds.
    static void PlayAudioForceChannel(const std::string& audioName, float volume, float pitch, int channel);

    static void GenericLightTap(float volume = 1, float pitch = 1);
    static void GenericPopTap(float volume = 1, float pitch = 1);
    static void GenericConfirm(float volume = 1, float pitch = 1);
    static void GenericCancel(float volume = 1, float pitch = 1);
    static void GenericMenuOpen(float volume = 1, float pitch = 1);
    static void GenericMenuClose(float volume = 1, float pitch = 1);
    static void GenericPurchase(float volume = 1, float pitch = 1);

    static void SetEnableSound_ExpIncrease(bool isEnable);
    static void SetEnableSound_CoinIncrease(bool isEnable);
    static void SetEnableSound_GemIncrease(bool isEnable);
    static void SetEnableSound_TamerPointIncrease(bool isEnable);
    static void SetEnableSound_LevelupExpLoop(bool isEnable);

    static void MuteAllSound();
    static void UnMuteAllSound();

    static void SetAndPlayMusic(const std::string& audioName, int index);
    static void PlayMusic();
    static void PauseMusic();
    static void StopMusic();
    static void BlendToMusic(const std::string& audioName, float blendSpeed, bool isLinearBlend);
    // Schedules `audioName` to follow `startAudioName`, which has just started.
    static void QueueMusic(const std::string& startAudioName, const std::string& audioName, float blendSpeed);
    static void StopQueueMusic();

    // Applies the player's volume settings.
    void EvaluateSoundVolume();
    void LoadData() { EvaluateSoundVolume(); }
    // The volumes are saved with the player's state.
    void SaveData() {}

    static inline int MusicIndex = 7;
    static inline int SFXIndex = 7;
    static inline float MusicVolume = 1;
    static inline float SFXVolume = 1;

private:
    using Clip = std::shared_ptr<AudioClip>;

    void Build() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CPlayer_OnVolumeChanged(const CEventPlayer_VolumeChanged&) {}
    // A save that is read late, or adopted from the cloud, brings volumes of its own.
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { LoadData(); }

    // None once the game is quitting.
    static SoundManager* Running() { return IsQuitting() ? nullptr : Instance(); }
    static void SetEnableLoop(AudioSource* SoundManager::*loop, bool isEnable);
    static void SetMute(bool isMute);

    void LoadEffects();
    const Clip& GetAudioClip(const std::string& audioName);
    void PlayEffect(AudioSource& source, const Clip& clip, float volume, float pitch) const;
    void FreeOneFinishedSource();

    AudioSource& CurrentMusic() const { return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01; }
    AudioSource& IdleMusic() const { return m_IsMusic02 ? *m_MusicSrc01 : *m_MusicSrc02; }
    void StepCrossfade();
    void ApplyMusicVolumes();

    static inline bool m_IsMute = false;

    AudioSource* m_MusicSrc01 = nullptr;
    AudioSource* m_MusicSrc02 = nullptr;
    std::vector<AudioSource*> m_AudioSrcList;
    AudioSource* m_ExpIncrease = nullptr;
    AudioSource* m_CoinIncrease = nullptr;
    AudioSource* m_GemIncrease = nullptr;
    AudioSource* m_TPIncrease = nullptr;
    AudioSource* m_LevelUpExpLoop = nullptr;
    std::unordered_map<std::string, Clip> m_LoadedAudioClip;
    Clip m_QueuedMusic;

    std::size_t m_CheckFrameIndex = 0;
    float m_MusicVolume01 = 1;
    float m_MusicVolume02 = 0;
    float m_MusicBlendSpeed = 1;
    float m_LinearBlendAmount = 0;
    float m_MusicLerpClipLower = 0.05f;
    float m_MusicVolumeMultiplier = 0.5f;
    float m_SFXVolumeMultiplier = 2;
    bool m_IsMusic02 = false;
    bool m_IsBlendingMusic = false;
    bool m_IsLinearBlend = false;
};

}  // namespace mg
