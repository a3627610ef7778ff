#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

// A component that keeps its frame step and does almost nothing in it, so that the figure is the stepper's own.
class Ticker : public Component {
public:
    void Update() override { ++s_Steps; }

    static inline std::int64_t s_Steps = 0;
};

void FrameOf5000SteppedNodes(benchmark::State& state) {
    for (int i = 0; i < 5000; ++i) Scene::Root().Spawn<Ticker>("Ticker");
    Engine::Step(1 / 60.f);
    Ticker::s_Steps = 0;
    for (auto _ : bench::Counted(state)) Engine::Step(1 / 60.f);
    // Shows that every node was visited in every frame.
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(Ticker::s_Steps), benchmark::Counter::kAvgIterations);
    Scene::Clear();
}
BENCHMARK(FrameOf5000SteppedNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg
