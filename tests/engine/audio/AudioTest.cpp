/*
 * Checks the finished samples of sounds and then how sources play and mix them. Clips come from
 * resources or from small JSON recipes, and sources spawned in the scene play them. Listen takes
 * turns between an engine step and a render of the same length, so game time and audio time
 * advance together. Tests that judge the mix open the loopback output first; the last one leaves
 * it closed and asks just which sources are playing.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"

namespace mg {
namespace {

using Samples = std::vector<float>;
constexpr float kFrame = 1 / 60.f;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// How sharply the wave turns at each sample, which is what a click is.
Samples Kinks(const Samples& samples) {
    // The two channels alternate, so samples two apart are neighbours in one channel. A steady
    // ramp 1, 2, 3 gives 3 - 4 + 1 = 0, while a sudden step 0, 0, 1 gives 1. Fewer than five
    // samples give no kinks.
    Samples kinks;
    for (std::size_t i = 4; i < samples.size(); ++i) kinks.push_back(samples[i] - 2 * samples[i - 2] + samples[i - 4]);
    return kinks;
}

std::shared_ptr<AudioClip> ClipOf(std::string_view sound) {
    const Json instruments =
        Json::Parse(R"({"sine": {"partials": [[1, 1, 100]], "attack": 0.01, "release": 0.01}})", "instruments");
    return std::make_shared<AudioClip>("test", SoundRecipe::Read(Json::Parse(sound, "test.json"), instruments));
}

std::shared_ptr<AudioClip> Tone(const std::string& note = "A3") {
    return ClipOf(R"({"seconds": 1, "peak": 0.25, "lines": [{"instrument": "sine", "step": 1, "notes": ")" + note +
                  "\"}]}");
}

class AudioTest : public testing::Test {
protected:
    ~AudioTest() override {
        Scene::Clear();
        Audio::Close();
    }

    static AudioSource& Source(const std::shared_ptr<AudioClip>& clip, float volume = 1) {
        auto& source = Scene::Root().Spawn<AudioSource>("Source");
        source.SetClip(clip);
        source.SetVolume(volume);
        // The samples arrive through a future. Waiting here keeps what is heard from depending on
        // how soon they are ready.
        if (Audio::IsOpen()) clip->Samples().wait();
        return source;
    }

    static Samples Listen(float seconds) {
        Samples heard;
        // Goes to the nearest whole frame: 0.32 seconds are 19.2 frames and become 19.
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
            Engine::Step(kFrame);
            std::ranges::copy(Audio::Render(kFrame), std::back_inserter(heard));
        }
        return heard;
    }
};

TEST(Sounds, AllAreAudibleAndFreeOfClicksAtTheirEndsAndSeams) {
    const auto names = AudioClip::ResourceNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto clip = AudioClip::Load(name);
        const Samples& samples = clip->Samples().get();
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.5f);

        constexpr int kAround = 4;
        // The last samples followed by the first, as a loop plays them. Each of the four kinks of
        // these eight samples reaches across the join.
        Samples seam(samples.end() - kAround, samples.end());
        seam.insert(seam.end(), samples.begin(), samples.begin() + kAround);
        if (clip->Recipe().loops) {
            EXPECT_LT(Peak(Kinks(seam)), Peak(Kinks(samples)));
        } else {
            EXPECT_LT(Peak(seam), 0.002f);
        }
    }
}

TEST(Sounds, NotesAreInTuneAndAWrongOneIsNamed) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"Bb2", 117}, {"F#5", 740}, {"C4", 262}}) {
        const Samples samples = Tone(note)->Samples().get();
        int waves = 0;
        // Counts upward zero crossings in one channel. The tone lasts one second, so their number
        // is its pitch in hertz, give or take one at the ends.
        for (std::size_t i = 2; i < samples.size(); i += 2) waves += samples[i - 2] <= 0 && samples[i] > 0;
        EXPECT_NEAR(waves, hertz, 1) << note;
    }
    EXPECT_THAT([] { Tone("H4"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("lines[0].notes")));
}

TEST_F(AudioTest, ManySoundsTogetherStayBelowFullScaleAndOneAloneKeepsItsLevel) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto sale = AudioClip::Load("SFX/SFX_CustomerBuy");
    const float salePeak = Peak(sale->Samples().get());
    const auto isNearFullScale = [](float sample) { return std::abs(sample) >= 0.99f; };

    Source(sale).Play();
    EXPECT_NEAR(Peak(Listen(1)), salePeak, 0.01f);

    const struct {
        const char* name;
        int count;
        int framesApart;
        float volume;
        bool overALoop;
    } cases[] = {
        {"thirty sales at once", 30, 0, 0.5f, false},
        {"thirty loud sales at once", 30, 0, AudioSource::kMaxVolume, false},
        {"a shower, one a frame", 60, 1, 1, false},
        {"a shower over a loud loop", 40, 1, AudioSource::kMaxVolume, true},
    };
    for (const auto& [name, count, framesApart, volume, overALoop] : cases) {
        SCOPED_TRACE(name);
        AudioSource* loop = nullptr;
        if (overALoop) {
            loop = &Source(ClipOf(R"({"seconds": 1, "peak": 0.4, "loop": true,
                                      "lines": [{"instrument": "sine", "step": 1, "notes": "A3"}]})"),
                           AudioSource::kMaxVolume);
            loop->SetLoop(true);
            loop->Play();
        }
        Samples heard;
        for (int i = 0; i < count; ++i) {
            Source(sale, volume).Play();
            // With no frames apart, all the sales start before anything is rendered and so fall
            // together.
            if (framesApart > 0) std::ranges::copy(Listen(framesApart * kFrame), std::back_inserter(heard));
        }
        std::ranges::copy(Listen(2), std::back_inserter(heard));
        if (loop) loop->Stop();
        // Plays out what is left and drops it, so that one case does not add to the peak of the
        // next.
        Listen(0.5f);
        // The lower bound matters too: a mix held down too far would pass the other checks.
        EXPECT_GT(Peak(heard), 0.5f);
        EXPECT_LT(Peak(heard), 0.9f);
        EXPECT_EQ(std::ranges::count_if(heard, isNearFullScale), 0);
    }
}

TEST_F(AudioTest, VolumeGoesAboveOneAndAStopDoesNotClick) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = Source(Tone(), 2);
    source.Play();
    // A3 makes 220 waves a second, so 19 frames hold about 69.7 of them. The stop thus comes in
    // the middle of a wave, where a plain cut would click.
    Samples heard = Listen(0.32f);
    EXPECT_NEAR(Peak(heard), 0.5f, 0.03f);
    source.Stop();
    // Joined to what came before, so that the moment of the stop lies inside the samples searched
    // for kinks.
    std::ranges::copy(Listen(0.2f), std::back_inserter(heard));
    EXPECT_LT(Peak(Kinks(heard)), 0.01f);
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4f);
}

TEST_F(AudioTest, WithoutADevicePitchPauseAndScheduleStillDecideWhatPlays) {
    AudioSource& fast = Source(Tone());
    fast.SetPitch(2);
    fast.Play();
    Listen(0.3f);
    fast.Pause();
    // At pitch 2 the one-second tone lasts 0.5 seconds. The pause must not count: 0.3 + 0.15 is
    // still short of the end, and another 0.1 passes it.
    Listen(1);
    fast.Play();
    Listen(0.15f);
    EXPECT_TRUE(fast.IsPlaying());
    Listen(0.1f);
    EXPECT_FALSE(fast.IsPlaying());

    AudioSource& loop = Source(Tone());
    loop.SetLoop(true);
    loop.Play();
    loop.SetScheduledEndTime(Audio::Clock() + 2.5);
    // Both times come from the same clock reading, as no frame passes between them. At 2.9 seconds
    // the loop has ended and the fast tone is 0.4 into its 0.5; at 3.1 it is over.
    fast.PlayScheduled(Audio::Clock() + 2.5);
    Listen(2.4f);
    EXPECT_TRUE(loop.IsPlaying());
    Listen(0.5f);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_TRUE(fast.IsPlaying());
    Listen(0.2f);
    EXPECT_FALSE(fast.IsPlaying());
}

}  // namespace
}  // namespace mg
