/*
 * Drives the sound manager through simulated engine frames and inspects the audio sources under
 * its node. Effects share a pool below the Effects node, while music and loops sit on sources
 * found by name. Starting a sound gives a pooled source a clip and finishing takes it away, so
 * counting sources with clips shows what was accepted. Fades, delays and queued events advance
 * only while the tests step frames.
 */
#include <gmock/gmock.h>

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace mg {
namespace {

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        // Effects are dropped while this flag is false, and it is static, so it is set anew for
        // each test before the first frames run.
        GameInstance::m_HasFinishHideLoadingScreen = true;
        Wait(0.2f);
    }
    ~SoundManagerTest() override { Scene::Clear(); }

    static void Wait(float seconds) {
        // Rounding gives a whole number of frames despite float error: 0.2 seconds become exactly
        // 12 steps of 1/60.
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) Engine::Step(1 / 60.f);
    }

    AudioSource& Source(std::string_view name) { return *m_Node.Find(name)->Get<AudioSource>(); }

    std::vector<AudioSource*> BusyEffects() {
        auto sources = m_Node.Find("Effects")->GetAllInChildren<AudioSource>();
        std::erase_if(sources, [](AudioSource* source) { return !source->Clip(); });
        return sources;
    }

    Node& m_Node = SoundManager::Instance()->GetNode();
};

TEST_F(SoundManagerTest, EveryEffectOfTheGameHasASound) {
    for (const std::string name :
         {"Popup", "ButtonLightTap", "CardReveal0", "CardReveal1", "CardReveal2", "CardReveal3", "CardReveal4",
          "PackOpening2", "New", "FinalizeCard", "CoinSpawn", "CustomerBuy", "Gift", "LevelUp", "MonsterMove",
          "PercStarJingle1", "PercStarJingle2", "PercStarJingle3"}) {
        // No frame runs inside the loop, so earlier effects keep their sources and the count must
        // grow by exactly one. The pool therefore needs at least 18 sources, one for each name
        // here.
        const std::size_t before = BusyEffects().size();
        SoundManager::PlayAudio("SFX_" + name);
        EXPECT_EQ(BusyEffects().size(), before + 1) << name;
    }
}

TEST_F(SoundManagerTest, MusicPlaysFromTheStartAndVolumesFollowALoadedSave) {
    Wait(60);
    EXPECT_TRUE(Source("Music01").IsPlaying());
    EXPECT_GE(Source("Music01").Clip()->Length(), 30);
    EXPECT_EQ(Source("Music01").Volume(), 0.5f);

    CPlayerData::m_MusicVolumeDecrease = 1;
    CPlayerData::m_SoundVolumeDecrease = 0.5f;
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    // The event is only queued, so frames must pass before the new volumes apply. The effect's
    // volume is then 1.2 × (1 - 0.5) = 0.6.
    Wait(0.1f);
    SoundManager::GenericMenuClose(1.2f, 1);
    EXPECT_EQ(Source("Music01").Volume(), 0);
    EXPECT_FLOAT_EQ(BusyEffects().at(0)->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(BusyEffects().at(0)->Pitch(), 0.7f);
}

TEST_F(SoundManagerTest, EffectsAreDroppedBehindTheLoadingScreenAndWhenThePoolIsFull) {
    SoundManager::PlayAudio("SFX_Missing");
    SoundManager::PlayAudioForceChannel("SFX_New", 1, 1, 1000);
    SoundManager::PlayAudioDelayed("SFX_New", 0.1f);
    // The delayed effect falls due after 0.1 seconds, inside the wait below, when the loading
    // screen is back. The unknown name and the channel number 1000 must not occupy a source
    // either.
    GameInstance::m_HasFinishHideLoadingScreen = false;
    Wait(0.2f);
    EXPECT_THAT(BusyEffects(), testing::IsEmpty());

    GameInstance::m_HasFinishHideLoadingScreen = true;
    for (int i = 0; i < 100; ++i) SoundManager::GenericConfirm();
    // With the pool full, a new effect must not take over a busy source, so only the clip of the
    // earlier calls may be found.
    SoundManager::PlayAudio("SFX_New");
    for (AudioSource* source : BusyEffects()) EXPECT_EQ(source->Clip()->Name(), "SFX/SFX_Popup");
    Wait(1);
    EXPECT_THAT(BusyEffects(), testing::IsEmpty());
}

TEST_F(SoundManagerTest, EachLoopRunsUntilSwitchedOffOrMuted) {
    const std::pair<const char*, void (*)(bool)> loops[]{
        {"ExpIncrease", SoundManager::SetEnableSound_ExpIncrease},
        {"CoinIncrease", SoundManager::SetEnableSound_CoinIncrease},
        {"GemIncrease", SoundManager::SetEnableSound_GemIncrease},
        {"TamerPointIncrease", SoundManager::SetEnableSound_TamerPointIncrease},
        {"LevelUpExp", SoundManager::SetEnableSound_LevelupExpLoop}};
    for (const auto& [name, setEnable] : loops) {
        setEnable(true);
        Wait(2);
        EXPECT_TRUE(Source(name).IsPlaying()) << name;
        setEnable(false);
        // Muting also blocks later starts, so switching the loop on again stays silent. Unmuting
        // at the end lets the next loop in the table start.
        SoundManager::MuteAllSound();
        setEnable(true);
        EXPECT_FALSE(Source(name).IsPlaying()) << name;
        SoundManager::UnMuteAllSound();
    }
}

TEST_F(SoundManagerTest, ACrossfadeFreesTheOldSourceAndQueuedMusicTakesOver) {
    SoundManager::BlendToMusic("SFX_FinalizeCard", 1, true);
    Wait(0.5f);
    // Halfway through the one-second blend both sources stand at half of the music volume 0.5. One
    // frame moves them by 0.5 / 60, about 0.008, so the tolerance allows for being one frame off.
    EXPECT_NEAR(Source("Music01").Volume(), 0.25f, 0.01f);
    EXPECT_NEAR(Source("Music02").Volume(), 0.25f, 0.01f);
    Wait(0.5f);
    EXPECT_FALSE(Source("Music01").Clip());
    EXPECT_EQ(Source("Music02").Volume(), 0.5f);

    SoundManager::QueueMusic("SFX_Popup", "Music_Shop", 1);
    Wait(0.3f);
    // The two music sources take turns: the blend moved from the first to the second, and the
    // queued music returns to the first, here at full volume after only 0.3 seconds.
    EXPECT_FALSE(Source("Music02").IsPlaying());
    EXPECT_TRUE(Source("Music01").IsPlaying());
    EXPECT_EQ(Source("Music01").Volume(), 0.5f);
}

}  // namespace
}  // namespace mg
