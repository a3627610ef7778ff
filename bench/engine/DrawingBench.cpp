/*
 * Measures whole pictures of four scenes: copies of one mesh, labels standing in the world, images
 * with labels on a canvas, and cards under nested masks. Each benchmark fills the shared scene
 * root through the small helpers and then hands over to TimePictures, which captures in a loop,
 * reports the draw calls and triangles, and clears the scene so that nothing is left for the next
 * benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Bitmap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "runner/Instructions.h"

namespace mg {
namespace {

constexpr Int2 kPictureSize{540, 960};

// Times whole pictures of the scene, read back, and then clears it.
void TimePictures(benchmark::State& state) {
    // One picture before the loop keeps work that only a first picture needs out of the timing.
    Renderer::Capture(kPictureSize.x, kPictureSize.y);
    for (auto _ : bench::Counted(state)) benchmark::DoNotOptimize(Renderer::Capture());
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    state.counters["triangles"] = Renderer::Stats().triangles;
    Scene::Clear();
}

void AddCameraAbove() {
    Node& camera = Scene::Root().Spawn<Camera>("Camera").GetNode();
    camera.SetRotation(Euler(60, 0, 0));
    // Backs away from the origin along the view direction, which keeps the origin in the middle of
    // the picture. The rotation must be set first, as Forward() depends on it.
    camera.SetPosition(camera.Forward() * -70.f);
}

// Rows of 20 spots, one unit apart, around the origin: index 45 gives x = 5 - 10 = -5 and z = 2 -
// 12 = -10. The 500 copies fill 25 rows, from z = -12 to 12.
Vec3 FloorSpot(int index) { return {index % 20 - 10, 0, index / 20 - 12}; }

Node& AddGrid(int columns) {
    Node& grid = Scene::Root().Spawn<Canvas>("Canvas").GetNode().AddChild("Grid");
    UIRect::Of(grid).SetAnchors(Anchor::Fill);
    UIRect::Of(grid).SetLayout({.flow = Flow::Grid, .columns = columns});
    return grid;
}

UIImage& AddIcon(Node& parent, int index, float side) {
    static const std::vector<std::string> models = Models::Names();
    auto& icon = parent.Spawn<UIImage>("Icon");
    // Wraps round when there are more icons than models, so the list of names must not be empty.
    icon.m_Sprite = Sprites::Get("model/" + models[index % models.size()]);
    icon.GetRect().SetSize(Vec2(side));
    return icon;
}

void AddLabel(Node& parent, int number) {
    auto& label = parent.Spawn<UIText>("Label");
    label.SetFormat({.outlineWidth = 4});
    label.SetText(std::to_string(number));
}

void Draw500CopiesOfOneMesh(benchmark::State& state) {
    AddCameraAbove();
    for (int i = 0; i < 500; ++i) {
        Scene::Root().Spawn<MeshRenderer>("Copy", Models::Get("world/Tree")->mesh).GetNode().SetPosition(FloorSpot(i));
    }
    TimePictures(state);
}

void Draw200WorldLabels(benchmark::State& state) {
    AddCameraAbove();
    for (int i = 0; i < 200; ++i) {
        Node& label = Scene::Root().Spawn<Canvas>("Label", 0, Canvas::Space::World).GetNode();
        label.SetPosition(FloorSpot(i));
        // Brings the icon of 80 down to 1.6 world units, wider than the spacing of the spots, so
        // neighbours in a row overlap.
        label.SetLocalScale(0.02f);
        AddLabel(AddIcon(label, i, 80).GetNode(), i);
    }
    TimePictures(state);
}

void Draw200ImagesAndLabels(benchmark::State& state) {
    Node& grid = AddGrid(10);
    for (int i = 0; i < 200; ++i) AddLabel(AddIcon(grid, i, 96).GetNode(), i);
    TimePictures(state);
}

void Draw40MaskedCards(benchmark::State& state) {
    Node& grid = AddGrid(5);
    for (int i = 0; i < 40; ++i) {
        Node* card = &grid;
        for (int depth = 0; depth < 3; ++depth) {
            // Each pass nests the new icon in the one before, so the label ends up inside three
            // masks, 120 masks for the 40 cards.
            card = &AddIcon(*card, i, 210).GetNode();
            card->GetRect()->m_MasksChildren = true;
        }
        AddLabel(*card, i);
    }
    TimePictures(state);
}

BENCHMARK(Draw500CopiesOfOneMesh)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Draw200WorldLabels)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Draw200ImagesAndLabels)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Draw40MaskedCards)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
