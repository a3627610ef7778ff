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

// Pictures of 256 pixels, each in a ring of one clear texel: 7 by 7 fit at the first side, 15 by 15 at the largest.
TEST(Sprites, TheAtlasGrowsOnceWhenASetOfPicturesDoesNotFit) {
    const std::string png = Bitmap(256, 256).EncodePng();
    std::vector<const Sprite*> pictures;
    for (int i = 0; i < 60; ++i) pictures.push_back(Sprites::FromPng(fmt::format("atlas/{}", i), png));
    SpriteAtlas atlas;
    const auto place = [&] {
        int placed = 0;
        while (placed < std::ssize(pictures) && atlas.Find(*pictures[placed], Vec2(256))) ++placed;
        return placed;
    };

    EXPECT_EQ(place(), 49);
    EXPECT_TRUE(atlas.HasOverflowed());
    ASSERT_TRUE(atlas.Grow());
    EXPECT_EQ(atlas.Side(), SpriteAtlas::kLargestSide);
    EXPECT_FALSE(atlas.HasOverflowed());
    EXPECT_EQ(place(), 60);
    const SpriteAtlas::Region first = *atlas.Find(*pictures[0], Vec2(256));
    EXPECT_EQ(first.texel, 1.f / 4096);
    EXPECT_EQ(first.uv.min, Vec2(first.texel));
    EXPECT_EQ(first.uv.max, Vec2(257 * first.texel));
    EXPECT_FALSE(atlas.Grow());
    EXPECT_EQ(atlas.Find(*pictures[0], Vec2(256))->uv.min, first.uv.min);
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
