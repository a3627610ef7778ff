/*
 * Times three paths of the text code: laying out a string that has not come up before, setting a
 * label to the text it already shows, and making the quads of 26 letters with a new atlas.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UIText.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

void TextLayOutNewNumber(benchmark::State& state) {
    // Grows on every pass, so no layout from an earlier pass fits the new string.
    int number = 0;
    for (auto _ : bench::Counted(state))
        benchmark::DoNotOptimize(LayOutText("$" + GroupDigits(++number), {}, {300, 60}));
}
BENCHMARK(TextLayOutNewNumber)->Unit(benchmark::kMicrosecond);

void TextSetUnchanged(benchmark::State& state) {
    auto& label = Scene::Root().Spawn<UIText>("Label");
    for (auto _ : bench::Counted(state)) {
        label.SetText("Level 12");
        benchmark::DoNotOptimize(label.GetLayout().fontSize);
    }
    Scene::Clear();
}
BENCHMARK(TextSetUnchanged);

void TextFirstDrawOf26Letters(benchmark::State& state) {
    const TextLayout layout = LayOutText("abcdefghijklmnopqrstuvwxyz", {}, {1000, 60});
    for (auto _ : bench::Counted(state)) {
        std::vector<GlyphQuad> quads;
        // A fresh atlas each time, so no pass profits from the letters of the last.
        GlyphAtlas().AppendQuads(layout, Vec2(0), kWhite, quads);
    }
}
BENCHMARK(TextFirstDrawOf26Letters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
