// The whole game, from the first launch to the top level, by the built-in player. Prints the table of docs/economy.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/content/GameContent.h"
#include "drive/Driver.h"
#include "drive/player/Player.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

void PlayToTopLevel(benchmark::State& state) {
    Log::SetThreshold(Log::Level::Warning);
    const TempFolder folder;
    drive::DriveOptions options;
    options.game.dataFolder = folder.Path();
    drive::Driver driver(options);

    drive::Diary diary;
    for (auto _ : state) diary = drive::PlayToLevel(driver, kTopLevel);
    fmt::print("{}\n", drive::FormatDiary(diary));
    state.counters["days"] = diary.back().day;
    state.counters["frames"] = static_cast<double>(Time::FrameCount());
}
BENCHMARK(PlayToTopLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
