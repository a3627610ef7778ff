#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"

namespace mg {
namespace {

void FrameOf5000IdleNodes(benchmark::State& state) {
    for (int i = 0; i < 5000; ++i) Scene::Root().Spawn<UIImage>("Idle");
    for (auto _ : state) Engine::Step(1 / 60.f);
    Scene::Clear();
}
BENCHMARK(FrameOf5000IdleNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
