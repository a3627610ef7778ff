/*
 * Plays voices through OpenAL. Voice::Start puts a shared Voice on the output's list, its owner
 * goes on writing gain, pitch and the stop flag into it, and Poll carries these over to an OpenAL
 * source once per call. A voice waits on the list without a source until its clip's samples are
 * ready. Buffers are shared by all voices of a clip and go when nothing else holds the clip. With
 * no output open, g_Output is empty and the calls do nothing or return silence.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <map>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace mg {

namespace {

constexpr int kChannels = 2;
// A stopped voice is turned down first, which the mixer does smoothly; cutting it off would click.
constexpr double kFadeOutSeconds = 0.1;
// The loudest the mix may become, about 1 dB below full scale; the device's limiter only catches what slips past.
constexpr float kHeadroom = 0.89f;
// The stretch of a clip over which its loudness is known.
constexpr int kPeakFrames = 256;

// For each stretch of a clip, the loudest sample from there to its end; a loop may sound its loudest at any time.
std::vector<float> PeaksFromEachStretch(const std::vector<float>& samples, bool loops) {
    const std::size_t stretch = kPeakFrames * kChannels;
    // Rounded up, plus one entry that stays zero for a position at the very end. 1000 samples in
    // stretches of 512 give 2 + 1 entries, and an empty clip still gives one, so front() is valid.
    std::vector<float> peaks((samples.size() + stretch - 1) / stretch + 1, 0.f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peaks[i / stretch] = std::max(peaks[i / stretch], std::abs(samples[i]));
    }
    // Runs backwards from the last entry but one, carrying the maximum along: 0.2, 0.9, 0.4, 0
    // becomes 0.9, 0.9, 0.4, 0.
    for (std::size_t i = peaks.size() - 1; i-- > 0;) peaks[i] = std::max(peaks[i], peaks[i + 1]);
    if (loops) std::ranges::fill(peaks, peaks.front());
    return peaks;
}

// An OpenAL device with the voices that are sounding on it.
class Output {
public:
    Output(ALCdevice* device, std::vector<ALCint> attributes) : m_Device(device, alcCloseDevice) {
        // The closing 0 ends the list for OpenAL, so callers pass bare pairs without a terminator.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device) m_Context = alcCreateContext(device, attributes.data());
        if (m_Context) alcMakeContextCurrent(m_Context);
    }

    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context goes before the device, which m_Device closes after this body has run.
    ~Output() {
        if (!m_Context) return;
        for (const Sounding& sounding : m_Soundings) Release(sounding);
        for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }

    bool Works() const { return m_Context != nullptr; }
    ALCdevice* Handle() const { return m_Device.get(); }
    void Add(std::shared_ptr<Voice> voice) { m_Soundings.push_back({std::move(voice)}); }

    void Poll() {
        // New voices start together with the level that makes room for them.
        alDeferUpdatesSOFT();
        for (Sounding& sounding : m_Soundings) Follow(sounding);
        // Release returns true, so it can free the source and confirm the removal in one
        // predicate; the && keeps it from touching voices that still sound. This comes before the
        // buffers are looked at, as each entry holds its clip and its source holds the buffer.
        std::erase_if(m_Soundings, [](const Sounding& sounding) { return IsOver(sounding) && Release(sounding); });
        std::erase_if(m_Buffers, [](const auto& entry) {
            // One owner left means the map's own key: no AudioSource and no voice has the clip any
            // more. Until then the buffer is kept, so playing the clip again needs no upload.
            const bool isUnused = entry.first.use_count() == 1;
            if (isUnused) alDeleteBuffers(1, &entry.second.id);
            return isUnused;
        });
        const float loudest = LoudestPossible();
        // Two voices that could each reach 0.89 add up to 1.78, which gives a level of 0.5.
        m_Level = loudest > kHeadroom ? kHeadroom / loudest : 1;
        ApplyLevel();
        alProcessUpdatesSOFT();
    }

    void SetMuted(bool muted) {
        m_IsMuted = muted;
        ApplyLevel();
    }

private:
    struct Sounding {
        std::shared_ptr<Voice> voice;
        ALuint source = 0;
        // The clock time at which the fade-out is over; empty until the voice is seen to be
        // stopped.
        std::optional<double> silentAt;
    };

    struct Buffer {
        ALuint id = 0;
        std::vector<float> peaks;
    };

    // What the voices now sounding could add up to at worst, from where each one has got to.
    float LoudestPossible() const {
        float loudest = 0;
        for (const Sounding& sounding : m_Soundings) {
            if (!sounding.source) continue;
            ALfloat seconds = 0;
            alGetSourcef(sounding.source, AL_SEC_OFFSET, &seconds);
            const std::vector<float>& peaks = m_Buffers.at(sounding.voice->clip).peaks;
            // The offset is a place in the buffer, so pitch is already accounted for. Half a
            // second is frame 22050, which lies in stretch 86.
            const auto stretch = static_cast<std::size_t>(std::max(seconds, 0.f) * Audio::kSampleRate) / kPeakFrames;
            loudest +=
                std::min(sounding.voice->gain, AudioSource::kMaxVolume) * peaks[std::min(stretch, peaks.size() - 1)];
        }
        return loudest;
    }

    void ApplyLevel() const { alListenerf(AL_GAIN, m_IsMuted ? 0 : m_Level); }

    // A voice without a source is still waiting for its samples and stays, unless it was stopped
    // meanwhile. One with a source is over when it has played out or its fade-out has had its
    // time.
    static bool IsOver(const Sounding& sounding) {
        if (!sounding.source) return sounding.voice->isStopped;
        ALint state = AL_STOPPED;
        alGetSourcei(sounding.source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING || (sounding.silentAt && Audio::Clock() >= *sounding.silentAt);
    }

    static bool Release(const Sounding& sounding) {
        if (sounding.source) alDeleteSources(1, &sounding.source);
        return true;
    }

    static void Apply(const Voice& voice, ALuint source) {
        alSourcef(source, AL_GAIN, voice.isStopped ? 0 : voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loops);
    }

    void Follow(Sounding& sounding) {
        const Voice& voice = *sounding.voice;
        // Set once; renewing it at each Poll would push the end of the fade-out ahead forever.
        if (voice.isStopped && !sounding.silentAt) sounding.silentAt = Audio::Clock() + kFadeOutSeconds;
        if (sounding.source) return Apply(voice, sounding.source);
        // A wait of zero seconds just asks, so a long synthesis doesn't hold up the frame. A clip
        // that isn't ready is asked again at the next Poll.
        const bool isReady = voice.clip->Samples().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isReady && !voice.isStopped) Begin(sounding);
    }

    void Begin(Sounding& sounding) {
        Voice& voice = *sounding.voice;
        alGenSources(1, &sounding.source);
        // OpenAL has no source to spare. Marking the voice as stopped lets IsOver drop it in this
        // same Poll.
        if (!sounding.source) {
            voice.isStopped = true;
            return;
        }
        // The buffer has to be attached before the offset is set, since the offset is a place
        // within it.
        alSourcei(sounding.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
        alSourcei(sounding.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The default maximum is 1, which would cut off the louder volumes that AudioSource
        // allows.
        alSourcef(sounding.source, AL_MAX_GAIN, AudioSource::kMaxVolume);
        alSourcef(sounding.source, AL_SEC_OFFSET, static_cast<float>(voice.offsetSeconds));
        Apply(voice, sounding.source);
        alSourcePlay(sounding.source);
    }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        Buffer& buffer = m_Buffers[clip];
        // A new map entry has id 0, which marks a clip that was not uploaded yet. Follow has seen
        // the samples ready by now, so get() below doesn't wait.
        if (buffer.id) return buffer.id;
        const std::vector<float>& samples = clip->Samples().get();
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), Audio::kSampleRate);
        buffer.peaks = PeaksFromEachStretch(samples, clip->Recipe().loops);
        return buffer.id;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_Device;
    ALCcontext* m_Context = nullptr;
    std::vector<Sounding> m_Soundings;
    std::map<std::shared_ptr<AudioClip>, Buffer> m_Buffers;
    float m_Level = 1;
    bool m_IsMuted = false;
};

std::optional<Output> g_Output;

// Accepts a null device. An output without a context is dropped at once, so a filled g_Output
// means one that works.
bool OpenOutput(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!g_Output.emplace(device, std::move(attributes)).Works()) g_Output.reset();
    return g_Output.has_value();
}

}  // namespace

bool Audio::Open() {
    if (OpenOutput(alcOpenDevice(nullptr), {})) return true;
    Log::Message("There is no sound device; the game runs silent.");
    return false;
}

bool Audio::OpenLoopback() {
    // A loopback device has to be told its format. Stereo floats are what Render makes room for.
    return OpenOutput(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
}

void Audio::Close() { g_Output.reset(); }

bool Audio::IsOpen() { return g_Output.has_value(); }

void Audio::Poll() {
    if (g_Output) g_Output->Poll();
}

void Audio::SetMuted(bool muted) {
    if (!g_Output) return;
    g_Output->SetMuted(muted);
    // Mixing silence would cost as much as mixing sound.
    muted ? alcDevicePauseSOFT(g_Output->Handle()) : alcDeviceResumeSOFT(g_Output->Handle());
}

double Audio::Clock() { return Time::Elapsed(); }

std::vector<float> Audio::Render(float seconds) {
    const int frames = RoundToInt(seconds * kSampleRate);
    // Starts as zeros, so without an output the caller gets silence of the right length.
    std::vector<float> samples(frames * kChannels);
    if (g_Output) alcRenderSamplesSOFT(g_Output->Handle(), samples.data(), frames);
    return samples;
}

// The voice makes no sound before the next Poll, which leaves the caller time to set gain, pitch
// and looping. Callers must expect null when no output is open.
std::shared_ptr<Voice> Voice::Start(std::shared_ptr<AudioClip> clip, double offsetSeconds) {
    if (!g_Output) return nullptr;
    auto voice = std::make_shared<Voice>(Voice{std::move(clip), offsetSeconds});
    g_Output->Add(voice);
    return voice;
}

}  // namespace mg
