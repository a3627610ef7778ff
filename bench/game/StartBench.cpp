// The first ten seconds after the loading screen hides, when the card pictures come in. The target: no frame takes
// more than 0.5 ms of processor time, without drawing.

#include <benchmark/benchmark.h>

#include <ctime>

#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/PictureDecoder.h"
#include "runner/Instructions.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

constexpr int kTenSeconds = 10 * drive::Driver::kFramesPerSecond;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Run(const std::string& command) {
    if (std::system(("cd '" BUILD_FOLDER "' && " + command + " >/dev/null 2>&1").c_str()) != 0) {
        throw std::runtime_error("Failed: " + command);
    }
}

int CountPictureCopies(const std::filesystem::path& folder) {
    int copies = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        copies += entry.path().extension() == ".png";
    }
    return copies;
}

// A full shop, left by its own program. Played for a while before, it has copies of the pictures in its data folder,
// which are read from there; else they are downloaded.
void FramesAfterLoading(benchmark::State& state, bool wasPlayedBefore) {
    Log::SetThreshold(Log::Level::Warning);
    const TempFolder folder;
    drive::DriveOptions options;
    options.game.dataFolder = folder / "shop";
    Run(fmt::format("tests/marrowgate-prepare Full '{}'", options.game.dataFolder.string()));
    if (wasPlayedBefore) {
        Run(fmt::format("echo 'ready\nwait 20' | bin/marrowgate-drive --data '{}'", options.game.dataFolder.string()));
    }
    const int copies = CountPictureCopies(options.game.dataFolder);

    double worst = 0;
    int slow = 0;
    // The frames alone, also under callgrind.
    const bench::InstructionCounter counter;
    std::uint64_t instructions = 0;
    std::uint64_t mostInAFrame = 0;
    for (auto _ : state) {
        drive::Driver driver(options);
        driver.Ready();
        for (int frame = 0; frame < kTenSeconds; ++frame) {
            // What the driver waits for before each frame is no part of it.
            Http::WaitUntilIdle();
            PictureDecoder::WaitUntilIdle();
            const std::uint64_t counted = counter.Read();
            const double start = ThreadMilliseconds();
            counter.Resume();
            driver.Frame();
            counter.Pause();
            const double spent = ThreadMilliseconds() - start;
            instructions = counter.Read();
            mostInAFrame = std::max(mostInAFrame, instructions - counted);
            worst = std::max(worst, spent);
            slow += spent > 0.5;
        }
    }
    state.counters["copies"] = copies;
    state.counters["worstFrameMs"] = worst;
    state.counters["over0.5ms"] = slow;
    if (counter.IsAvailable()) {
        state.counters["instructions"] = static_cast<double>(instructions);
        state.counters["mostInAFrame"] = static_cast<double>(mostInAFrame);
    }
}
BENCHMARK_CAPTURE(FramesAfterLoading, FirstLaunch, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesAfterLoading, PlayedBefore, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
