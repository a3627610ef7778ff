/*
 * Times the synthesis of a sound from its recipe, once for a fanfare and once for music. The clip
 * is loaded before the loop, so loading is not counted.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesizer.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

void SynthesizeSound(benchmark::State& state, const char* resourceName) {
    const auto clip = AudioClip::Load(resourceName);
    for (auto _ : bench::Counted(state)) benchmark::DoNotOptimize(Synthesize(clip->Recipe()));
}
BENCHMARK_CAPTURE(SynthesizeSound, Fanfare, "SFX/SFX_LevelUp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesizeSound, Music, "SFX/Music_Shop")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
