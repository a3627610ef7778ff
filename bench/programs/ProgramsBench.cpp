// The built programs, seen from outside, each on a full shop. The targets: the first frame within 1 s of a second
// launch, 150 MB without drawing, 1 % of a core while minimised, and never above 60 frames a second.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "server_rig/ChildProcess.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

using namespace std::chrono_literals;
using server::ChildProcess;
using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kLoadingTime = 6s;
constexpr auto kWatchTime = 5s;

ChildProcess Shell(const std::string& command, ChildProcess::Options options = {}) {
    return ChildProcess({"/bin/sh", "-c", "cd '" BUILD_FOLDER "' && " + command}, options);
}

// What follows the words in the first line that has them.
std::string AwaitLine(ChildProcess& program, std::string_view words) {
    for (std::string line; !(line = program.ReadLine()).empty();) {
        if (const auto at = line.find(words); at != line.npos) return line.substr(at + words.size());
    }
    throw std::runtime_error(fmt::format("The program ended without saying \"{}\"", words));
}

struct FullShop {
    FullShop() { Shell(fmt::format("exec tests/marrowgate-prepare Full '{}'", data)).ReadAll(); }

    TempFolder folder;
    std::string data = folder / "shop";
};

// A display in memory, with the game on it. Its sound is mixed, but goes nowhere.
class Desktop {
public:
    explicit Desktop(std::string_view size)
        : m_Server(Shell(fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x24 2>/dev/null", size),
                         {.endSignal = SIGTERM})),
          m_Display(std::stoi(m_Server.ReadLine())) {}

    ChildProcess Run(const std::string& command) const {
        return Shell(fmt::format("DISPLAY=:{} ALSOFT_DRIVERS=null exec {}", m_Display, command));
    }
    ChildProcess Launch() const { return Run(fmt::format("bin/marrowgate --data '{}'", m_Shop.data)); }

private:
    FullShop m_Shop;
    ChildProcess m_Server;
    int m_Display;
};

// Of all its threads.
Seconds ProcessorTime(const ChildProcess& program) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(program.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("The program has ended");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double PeakResidentMegabytes(const ChildProcess& program) {
    std::ifstream status(fmt::format("/proc/{}/status", program.Id()));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

void LaunchToFirstFrame(benchmark::State& state) {
    const Desktop desktop("1920x1080");
    ChildProcess firstLaunch = desktop.Launch();
    AwaitLine(firstLaunch, "The first frame is drawn");
    std::this_thread::sleep_for(kLoadingTime);
    firstLaunch.End(SIGTERM);

    for (auto _ : state) {
        const auto start = Stopwatch::now();
        ChildProcess game = desktop.Launch();
        AwaitLine(game, "The first frame is drawn");
        state.SetIterationTime(Seconds(Stopwatch::now() - start).count());
        state.counters["processor ms"] += ProcessorTime(game).count() * 1000 / state.max_iterations;
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten minutes of trade, with the embedded backend.
void MemoryWithoutDrawing(benchmark::State& state) {
    const FullShop shop;
    const std::string script = shop.folder / "script";
    // The answers at its end fill the pipe, which keeps the program there to be looked at.
    std::ofstream(script) << "ready\ntap ClaimButton\nwait 600\nstats\nstate\nstate\nstate\nstate\n";
    for (auto _ : state) {
        ChildProcess game = Shell(fmt::format("exec bin/marrowgate-drive --data '{}' <'{}'", shop.data, script));
        AwaitLine(game, "sceneLoads");
        state.counters["peak MB"] = PeakResidentMegabytes(game);
    }
}
BENCHMARK(MemoryWithoutDrawing)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The window is as small as can be, so that even drawing in software could go faster than it is allowed to.
void ShownThenMinimised(benchmark::State& state) {
    const Desktop desktop("320x360");
    for (auto _ : state) {
        ChildProcess game = desktop.Launch();
        AwaitLine(game, "The first frame is drawn");
        std::this_thread::sleep_for(kLoadingTime + kWatchTime);
        desktop.Run("xdotool search --name Marrowgate windowunmap --sync").Wait();
        state.counters["shown frames/s"] = std::stod(AwaitLine(game, "Frames a second while shown:"));

        // Going to the background saves first.
        std::this_thread::sleep_for(1s);
        const Seconds before = ProcessorTime(game);
        std::this_thread::sleep_for(kWatchTime);
        state.counters["minimised % core"] = 100 * (ProcessorTime(game) - before) / kWatchTime;
    }
}
BENCHMARK(ShownThenMinimised)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
