// The shop under load. The targets, for the full shop: a frame steps in 0.5 ms, and in at most five times that of a
// quarter of it; any view takes at most 150 draw calls and 150,000 triangles; drawing it keeps the process under
// 150 MB; 14 hours away take 20 ms, and 50 ms in the worst case.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/Driver.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Bitmap.h"
#include "harness/PreparedShop.h"
#include "runner/EachAlone.h"
#include "runner/Instructions.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/customers/CustomerManager.h"
#include "shop/offline/OfflineReportScreen.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

constexpr int kFullCrowd = 120;
constexpr int kFourteenHours = 14 * 3600;
constexpr std::uint64_t kAwaySeed = 14;

// A process can run one game, so the iterations of a benchmark share it.
std::optional<drive::Driver> sharedGame;

drive::Driver& OpenShop(
    ShopSize size, const std::function<void()>& adjust = [] {}) {
    static const TempFolder folder;
    if (!sharedGame) {
        Log::SetThreshold(Log::Level::Warning);
        drive::DriveOptions options;
        options.game.dataFolder = folder.Path();
        sharedGame.emplace(options).Ready();
    }
    FillPlayerState(size);
    adjust();
    RebuildShop(*sharedGame);
    return *sharedGame;
}

// Keeps the crowd at its size and the shelves from running dry.
class Trade {
public:
    explicit Trade(int crowd) : m_Crowd(crowd) {}

    void TopUp() const {
        CustomerManager& customers = *CustomerManager::Instance();
        for (int i = customers.GetCustomerCount(); i < m_Crowd; ++i) customers.CustomerEnterShop();
        CPlayerData::m_ShelfInventoryDataList = m_Shelves;
    }

    // Until the crowd has spread through the shop.
    void WarmUp(drive::Driver& driver) const {
        for (int second = 0; second < 90; ++second) {
            TopUp();
            driver.Wait(1);
        }
        TopUp();
    }

private:
    int m_Crowd;
    std::vector<ShelfInventoryData> m_Shelves = CPlayerData::m_ShelfInventoryDataList;
};

void ShopFrame(benchmark::State& state, ShopSize size, int crowd) {
    drive::Driver& driver = OpenShop(size);
    const Trade trade(crowd);
    trade.WarmUp(driver);
    for (auto _ : bench::Counted(state)) {
        driver.Frame();
        if (Time::FrameCount() % drive::Driver::kFramesPerSecond == 0) trade.TopUp();
    }
    state.counters["objects"] = static_cast<double>(CPlayerData::m_PlacedObjectDataList.size());
    state.counters["customers"] = CustomerManager::Instance()->GetCustomerCount();
}
BENCHMARK_CAPTURE(ShopFrame, Full, ShopSize::Full, kFullCrowd)->Iterations(18'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShopFrame, Quarter, ShopSize::Middling, kFullCrowd / 4)
    ->Iterations(18'000)
    ->Unit(benchmark::kMillisecond);

// Zoomed all the way out, from all over the pan box, in a phone's and in a tablet's shape.
void ShopWorstView(benchmark::State& state) {
    drive::Driver& driver = OpenShop(ShopSize::Full);
    const Trade trade(kFullCrowd);
    trade.WarmUp(driver);
    GameCameraMovement& camera = *GameCameraMovement::Instance();
    for (int i = 0; i < 8; ++i) driver.Pinch(0.3f);
    CustomerManager::Instance()->StartBoostCustomerCount(60);

    RenderStats worst;
    for (auto _ : state) {
        for (int spot = 0; spot < 9; ++spot) {
            camera.SetPosX(static_cast<float>(spot % 3 - 1) * 8);
            camera.SetPosY(static_cast<float>(spot / 3 - 1) * 8);
            trade.TopUp();
            driver.Wait(1);
            for (const Int2 size : {Int2(720, 960), Int2(540, 960)}) {
                Renderer::Capture(size.x, size.y);
                worst.drawCalls = std::max(worst.drawCalls, Renderer::Stats().drawCalls);
                worst.triangles = std::max(worst.triangles, Renderer::Stats().triangles);
            }
        }
    }
    state.counters["drawCalls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
}
BENCHMARK(ShopWorstView)->Iterations(1)->Unit(benchmark::kMillisecond);

void MakeAwayShop(bool isWorstCase) {
    OpenShop(ShopSize::Full, [isWorstCase] {
        for (std::size_t i = 0; isWorstCase && i < CPlayerData::m_PlacedObjectDataList.size(); ++i) {
            constexpr auto kBooster = EPlacedObjectIndex::TapBooster;
            if (CPlayerData::m_PlacedObjectDataList[i].m_ObjectIndex != Ordinal(kBooster)) continue;
            const int index = static_cast<int>(i);
            InventoryBase::UpgradeShelfLevel(kTopLevel - InventoryBase::LoadShelfLevel(index), index, kBooster);
        }
    });
    if (isWorstCase) CustomerManager::Instance()->StartBoostCustomerCount(15);
    CPlayerData::m_AutoRefillEnabled = true;
    CPlayerData::m_AutoRestockEnabledList.assign(CPlayerData::m_AutoRestockEnabledList.size(), true);
    Random::Seed(kAwaySeed);
}

struct Memory {
    double resident = 0, peak = 0;
};

// In MB: the resident pages of the GL driver and of the code generator that it compiles shaders with. A
// phone's driver keeps its code outside the game's process; here these pages stay resident once the shaders are made.
double DriverLibrariesOfProcess() {
    std::ifstream mappings("/proc/self/smaps");
    bool isDriver = false;
    double kilobytes = 0;
    for (std::string line; std::getline(mappings, line);) {
        // A mapping starts with its addresses; its fields follow, each a name and a colon.
        if (line.find(':') > line.find(' ')) {
            isDriver = line.find("/libLLVM") != std::string::npos || line.find("_dri.so") != std::string::npos;
        } else if (isDriver && line.starts_with("Rss:")) {
            kilobytes += std::stod(line.substr(4));
        }
    }
    return kilobytes / 1024;
}

// In MB, from the kernel's own account of the process.
Memory MemoryOfProcess() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kilobytes = 0;
        fields >> name >> kilobytes;
        if (name == "VmRSS:") memory.resident = kilobytes / 1024;
        if (name == "VmHWM:") memory.peak = kilobytes / 1024;
    }
    return memory;
}

// Ten seconds of trade in the full shop, drawn at 30 frames a second in a phone's shape, and then in a tablet's.
void ShopMemoryWhileDrawing(benchmark::State& state) {
    drive::Driver& driver = OpenShop(ShopSize::Full);
    const Trade trade(kFullCrowd);
    const double withoutDrawing = MemoryOfProcess().resident;
    for (auto _ : state) {
        for (const Int2 size : {Int2(540, 960), Int2(720, 960)}) {
            for (int frame = 0; frame < 10 * 30; ++frame) {
                driver.Frame();
                if (Time::FrameCount() % drive::Driver::kFramesPerSecond == 0) trade.TopUp();
                if (frame % 2 == 1) Renderer::Capture(size.x, size.y);
            }
        }
    }
    const Memory memory = MemoryOfProcess();
    state.counters["withoutDrawingMB"] = withoutDrawing;
    state.counters["residentMB"] = memory.resident;
    state.counters["peakMB"] = memory.peak;
    state.counters["driverLibrariesMB"] = DriverLibrariesOfProcess();
}
BENCHMARK(ShopMemoryWhileDrawing)->Iterations(1)->Unit(benchmark::kSecond);

// Everything is automatic, and storage holds what the vehicles bring in such an absence. Each time on a shop opened
// afresh, with the same draws, so that every iteration works out the same absence.
void FourteenHoursAway(benchmark::State& state, bool isWorstCase) {
    MakeAwayShop(isWorstCase);
    Scene::FindFirst<OfflineReportScreen>()->EvaluateOfflineTimePassed(kFourteenHours);
    const int stockPerItem =
        ToInt(Total(Scene::FindFirst<OfflineReportScreen>()->GetReport().restocked) / kItemTypeCount);

    bench::Counted loop(state);
    for (auto _ : loop) {
        loop.Pause();
        MakeAwayShop(isWorstCase);
        std::fill_n(CPlayerData::m_StockCountList.begin(), kItemTypeCount, stockPerItem);
        auto& screen = *Scene::FindFirst<OfflineReportScreen>();
        loop.Resume();
        screen.EvaluateOfflineTimePassed(kFourteenHours);
    }
    const OfflineReport& report = Scene::FindFirst<OfflineReportScreen>()->GetReport();
    state.counters["customers"] = report.customerCount;
    state.counters["sold"] = static_cast<double>(Total(report.sales.sold));
    state.counters["stock"] = stockPerItem * kItemTypeCount;
}
BENCHMARK_CAPTURE(FourteenHoursAway, Usual, false)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FourteenHoursAway, Worst, true)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg

int main(int argc, char** argv) {
    // The game saves as it quits, which must happen while the statics that it uses still live.
    return mg::bench::RunEachAlone(argc, argv, [] { mg::sharedGame.reset(); });
}
