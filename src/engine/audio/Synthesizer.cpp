/*
 * Renders a recipe into interleaved stereo samples. Each note is built on its own from decaying
 * sines and filtered noise along a shared pitch curve, then mixed into both ears by the line's
 * pan. Reverb follows, then the end is faded out or, in a loop, folded back onto the start.
 * Scaling to the peak comes last, because the steps before it change the loudness.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace mg {

namespace {

using Signal = std::vector<float>;

constexpr float kRate = Audio::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHighestFrequency = 14'000;
// Below this a partial is dropped, long before the slow denormal numbers.
constexpr float kInaudible = 1e-5f;
// Room for what rings past the end of a loop.
constexpr float kLoopTailSeconds = 4;
constexpr float kFadeOutShare = 0.25f;

std::size_t Frames(float seconds) { return RoundToInt(seconds * kRate); }
// The factor that, applied once per frame, leaves 1/e or about 0.37 after the given seconds.
float FallPerFrame(float seconds) { return std::exp(-1 / (seconds * kRate)); }
float Smooth(float t) { return t * t * (3 - 2 * t); }

// The sine of a phase in turns, from 0 to 1.
float Sine(float phase) {
    // The table has one entry more than kSize, so that index + 1 exists for the last step. The
    // phase must stay below 1; at exactly 1 the read would go past the end.
    constexpr int kSize = 2048;
    static const auto table = [] {
        std::array<float, kSize + 1> values;
        for (int i = 0; i <= kSize; ++i) values[i] = std::sin(2 * kPi * i / kSize);
        return values;
    }();
    const float place = phase * kSize;
    const int index = static_cast<int>(place);
    return table[index] + (table[index + 1] - table[index]) * (place - index);
}

// The note's frequency in each frame, in turns per frame.
Signal PitchCurve(const Instrument& instrument, const SoundRecipe::Note& note) {
    // Covers the release too, and sets the length of the whole note.
    Signal pitch(Frames(note.held + instrument.release));
    const float fall = FallPerFrame(instrument.bendTime);
    // The offset as a share of the frequency: a bend of 12 gives 1, so the note starts at double
    // its pitch and glides down. A bend of -48 gives about -0.94, so the frequency stays above
    // zero.
    float off = std::exp2(instrument.bend / 12) - 1;
    for (float& value : pitch) {
        value = note.frequency * (1 + off) / kRate;
        off = std::abs(off) > kInaudible ? off * fall : 0;
    }
    return pitch;
}

void AddTone(Signal& signal, const Signal& pitch, const Instrument::Partial& partial) {
    // The curve moves in one direction, so its two ends include its highest point. The limit also
    // keeps a phase step below 1, which is why taking off a single turn is enough further down.
    if (std::max(pitch.front(), pitch.back()) * partial.ratio > kHighestFrequency / kRate) return;
    const float fall = FallPerFrame(partial.decay);
    float phase = 0;
    float gain = partial.gain;
    // Stops as soon as the partial has faded: with gain 1 and decay 0.1 that is after about 1.15
    // s, however long the note.
    for (std::size_t i = 0; i < signal.size() && gain > kInaudible; ++i, gain *= fall) {
        signal[i] += gain * Sine(phase);
        phase += pitch[i] * partial.ratio;
        if (phase >= 1) phase -= 1;
    }
}

// White noise through a state-variable band-pass filter.
void AddNoise(Signal& signal, const Signal& pitch, const Instrument::Partial& band, Generator& chance) {
    constexpr float kDamping = 0.6f;
    constexpr float kHighestStable = 1.f / 6;
    const float fall = FallPerFrame(band.decay);
    float low = 0;
    float passed = 0;
    float gain = band.gain;
    for (std::size_t i = 0; i < signal.size() && gain > kInaudible; ++i, gain *= fall) {
        // Sine takes turns, so half the frequency stands for pi times it. The cap of 1/6 keeps the
        // tuning at 1 or less, where the filter doesn't run away. A band above it is held at the
        // cap, not dropped like a tone.
        const float tuning = 2 * Sine(std::min(pitch[i] * band.ratio, kHighestStable) / 2);
        low += tuning * passed;
        passed += tuning * (chance.Range(-1.f, 1.f) - low - kDamping * passed);
        signal[i] += gain * passed;
    }
}

void FadeIn(std::span<float> signal) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= Smooth(static_cast<float>(i) / signal.size());
}

void FadeOut(std::span<float> signal) {
    // The + 1 makes the very last sample zero, as FadeIn makes the first one zero.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= Smooth(1 - (i + 1.f) / signal.size());
}

Signal PlayNote(const Instrument& instrument, const SoundRecipe::Note& note, Generator& chance) {
    const Signal pitch = PitchCurve(instrument, note);
    Signal signal(pitch.size());
    for (const auto& partial : instrument.partials) AddTone(signal, pitch, partial);
    for (const auto& band : instrument.noise) AddNoise(signal, pitch, band, chance);
    // An attack can be longer than the note, so it is cut to the note's length. On short notes the
    // two fades overlap and multiply.
    FadeIn(std::span(signal).first(std::min(Frames(instrument.attack), signal.size())));
    FadeOut(std::span(signal).last(std::min(Frames(instrument.release), signal.size())));
    return signal;
}

void MixInto(Signal& channel, const Signal& note, std::size_t start, float gain) {
    // Drops what rings past the channel's end. The start must not lie beyond that end, or the
    // unsigned subtraction would wrap around.
    const std::size_t count = std::min(note.size(), channel.size() - start);
    for (std::size_t i = 0; i < count; ++i) channel[start + i] += note[i] * gain;
}

// A small, soft room: parallel echoes that dull as they repeat, smeared by all-pass filters.
// The two ears get slightly different delays, which is what makes it sound wide.
void AddReverb(Signal& signal, float amount, int extraDelay) {
    constexpr std::array kEchoDelays{1213, 1327, 1451, 1559, 1693, 1801};
    constexpr std::array kSmearDelays{241, 379, 523};
    constexpr float kFeedback = 0.8f;
    constexpr float kBrightness = 0.6f;
    constexpr float kSmear = 0.5f;
    constexpr float kAboveDenormal = 1e-15f;

    Signal wet(signal.size());
    // Each line is a ring buffer: what is read at `at` was written one full length ago, and is
    // then overwritten. The differing lengths keep the echoes from falling together. A feedback
    // below 1 makes them die away, and the tiny constant keeps the silence after them out of the
    // slow denormal range.
    for (const int delay : kEchoDelays) {
        Signal line(delay + extraDelay);
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            wet[i] += line[at] / kEchoDelays.size();
            dulled += (line[at] - dulled) * kBrightness;
            line[at] = signal[i] + dulled * kFeedback + kAboveDenormal;
        }
    }
    for (const int delay : kSmearDelays) {
        Signal line(delay + extraDelay);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * kSmear;
            wet[i] = delayed - line[at] * kSmear;
        }
    }
    MixInto(signal, wet, 0, amount);
}

void WrapTail(Signal& signal, std::size_t length) {
    // Fades the last second of the four, so that a tail still ringing there doesn't break off
    // inside the loop.
    FadeOut(std::span(signal).last(Frames(kLoopTailSeconds * kFadeOutShare)));
    // The modulo matters for loops shorter than the tail: one of 1 second gets the tail laid over
    // it four times.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

Signal Interleave(const Signal& left, const Signal& right, float peak) {
    // Starts above zero, so a silent recipe doesn't divide by zero. Both ears share one factor,
    // which keeps the panning.
    float loudest = kInaudible;
    for (std::size_t i = 0; i < left.size(); ++i) loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    Signal samples(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        samples[2 * i] = left[i] * peak / loudest;
        samples[2 * i + 1] = right[i] * peak / loudest;
    }
    return samples;
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    constexpr int kRightEarDelay = 29;
    const std::size_t length = Frames(recipe.seconds);
    Signal left(length + (recipe.loops ? Frames(kLoopTailSeconds) : 0));
    Signal right(left.size());

    Generator chance;
    for (const auto& line : recipe.lines) {
        // Pan -1, 0 and 1 become 0, 45 and 90 degrees. In the middle both ears get about 0.71, so
        // the power stays the same across the width.
        const float angle = (line.pan + 1) * kPi / 4;
        for (const auto& note : line.notes) {
            const Signal played = PlayNote(line.instrument, note, chance);
            MixInto(left, played, Frames(note.start), line.gain * std::cos(angle));
            MixInto(right, played, Frames(note.start), line.gain * std::sin(angle));
        }
    }
    // The reverb has to come before the tail is wrapped, so that the echoes also carry over the
    // seam.
    for (Signal* channel : {&left, &right}) {
        if (recipe.reverb > 0) AddReverb(*channel, recipe.reverb, channel == &right ? kRightEarDelay : 0);
        if (recipe.loops) {
            WrapTail(*channel, length);
        } else {
            // Brings the end to zero even if notes or echoes are cut off there; a sound of 2
            // seconds fades over its last 0.5.
            FadeOut(std::span(*channel).last(Frames(recipe.seconds * kFadeOutShare)));
        }
    }
    return Interleave(left, right, recipe.peak);
}

}  // namespace mg
