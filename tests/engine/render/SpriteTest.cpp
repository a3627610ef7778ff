#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/render/Model.h"
#include "engine/render/sprites/SpriteAtlas.h"

namespace mg {
namespace {

TEST(Sprites, AMissingOneLogsOneErrorWhenItIsFirstNeeded) {
    for (const char* name : {"icons/no-such", "model/no-such", "art/no-such"}) {
        const int errors = Log::ErrorCount();
        EXPECT_FALSE(Sprites::Exists(name));
        EXPECT_EQ(Log::ErrorCount(), errors);
        EXPECT_EQ(Sprites::Get(name)->Size(), Vec2(0));
        EXPECT_FALSE(SpriteAtlas().Find(*Sprites::Get(name), Vec2(40)));
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
    }
    EXPECT_EQ(Sprites::FromPng("download", "not a picture"), nullptr);
}

TEST(Sprites, ShrinkingTakesNoColourFromClearPixels) {
    const Bitmap dot = Quartered("half", {kWhite, kClear, kWhite, kClear})->Rasterize({1, 1});
    EXPECT_THAT(dot.pixels, testing::ElementsAre(255, 255, 255, 128));
}

TEST(Sprites, AModelsIconFillsItsSquareOnAClearGround) {
    constexpr int kSide = 64;
    const Bitmap icon = Sprites::Get("model/" + Models::Names().front())->Rasterize(Int2(kSide));
    Bounds covered;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (icon.At(x, y)[3] > 0) covered.Include({x, y, 0});
        }
    }
    EXPECT_EQ(icon.At(0, 0)[3], 0);
    EXPECT_NEAR(std::max(covered.Size().x, covered.Size().y), kSide - 3, 2);
}

}  // namespace
}  // namespace mg
