/*
 * Times one engine step of a sixtieth of a second while 120 looping walk animations run in the
 * scene.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

void FrameOf120Walkers(benchmark::State& state) {
    const auto limbs = {"LegL", "LegR", "ArmL", "ArmR"};
    // Every track ends at half a second on the value it started from, so the loop closes without a
    // jump.
    auto walk = AnimationClip("Walk").Loop().Offset("", {{0, 0}, {0.25f, {0, 0.05f, 0}}, {0.5f, 0}});
    for (const char* limb : limbs) walk.Rotation(limb, {{0, {-30, 0, 0}}, {0.25f, {30, 0, 0}}, {0.5f, {-30, 0, 0}}});
    for (int i = 0; i < 120; ++i) {
        Node& walker = Scene::Root().AddChild("Walker");
        // The clip's rotations are keyed by these same names.
        for (const char* limb : limbs) walker.AddChild(limb);
        walker.Add<Animator>().State(walk);
    }
    for (auto _ : bench::Counted(state)) Engine::Step(1 / 60.f);
    Scene::Clear();
}
BENCHMARK(FrameOf120Walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
