// What showing cards costs. The targets: 150 draw calls for a grid of 40, and 120 MB for the whole album.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "cards/album/AlbumOrder.h"
#include "cards/album/CollectionScreen.h"
#include "cards/face/CardUI.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Bitmap.h"
#include "runner/Instructions.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

// A process can run one game, so the benchmarks share it.
class RunningGame {
public:
    static drive::Driver& Get() {
        static auto& game = *new RunningGame;
        return *game.m_Driver;
    }

private:
    RunningGame() {
        Log::SetThreshold(Log::Level::Warning);
        static const TempFolder folder;
        std::ofstream(folder / "settings.json")
            << R"({"m_ForceFinishTutorial": true, "m_ExpasionTypeToPreLoadList": []})";
        drive::DriveOptions options;
        options.game.dataFolder = folder.Path();
        m_Driver.emplace(options).Ready();
        Renderer::Capture();
    }

    std::optional<drive::Driver> m_Driver;
};

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / 1e6;
}

// How much the process grows while every monster's picture is fetched and drawn. The variants of a monster share one
// picture, so with one variant of each, sorted to the front, a twelfth of the pages shows them all.
void LeafThroughTheWholeAlbum(benchmark::State& state) {
    drive::Driver& game = RunningGame::Get();
    auto& screen = *Scene::Root().FindDescendant("CollectionScreen")->Get<CollectionScreen>();
    const auto& expansions = InventoryBase::GetShownCardExpansionType();
    for (const auto expansion : expansions) {
        for (int monster = 0; monster < album::PositionCount(expansion) / album::kPageSize; ++monster) {
            CPlayerData::SetCard(album::CardAt(expansion, monster * album::kPageSize + monster % album::kPageSize), 1);
        }
    }
    const double before = ResidentMegabytes();
    screen.OpenScreen();
    for (auto _ : bench::Counted(state)) {
        for (const auto expansion : expansions) {
            screen.OnPressSwitchSortingMethod(ECollectionSortingType::Amount);
            for (int shown = 0; shown < album::CollectedCount(expansion); shown += album::kPageSize) {
                game.Wait(0.05f);
                Renderer::Capture();
                screen.OnPressNext();
            }
            screen.OnPressNextExpansionAlbum();
        }
    }
    state.counters["addedMB"] = ResidentMegabytes() - before;
    screen.CloseScreen();
}

// Over the shop, whose own draw calls are counted too.
void DrawGridOf40Cards(benchmark::State& state) {
    drive::Driver& game = RunningGame::Get();
    Node& layer = Scene::Root().AddChild("Cards");
    const auto grid = kit::Grid(kit::Layer(layer, kit::UILayer::Reveal), 6, {.gap = 12});
    const auto& expansions = InventoryBase::GetShownCardExpansionType();
    for (int i = 0; i < 40; ++i) {
        const CardData card = album::CardAt(expansions[i / 7], i * (album::kPageSize - 1));
        kit::Make<CardUI>(grid, "Card", 165.f)->SetCardUI(card);
    }
    game.Wait(0.1f);
    Renderer::Capture();
    for (auto _ : bench::Counted(state)) benchmark::DoNotOptimize(Renderer::Capture());
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    layer.Destroy();
    game.Frame();
}

BENCHMARK(LeafThroughTheWholeAlbum)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(DrawGridOf40Cards)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
