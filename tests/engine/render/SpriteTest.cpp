/*
 * Checks how sprites are looked up, made from PNG bytes, scaled down and packed into the atlas.
 * The atlas is driven directly, without a renderer: Find places a picture or fails for want of
 * room, a failure marks the atlas as overflowed, and the caller then grows or clears it. Pictures
 * are made in memory, except for a model's icon, which is drawn from the first model by name.
 */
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
        // A missing sprite is still an object, of size 0, so callers need no null check. Get, Size
        // and Find together add one error, not one each.
        EXPECT_EQ(Sprites::Get(name)->Size(), Vec2(0));
        EXPECT_FALSE(SpriteAtlas().Find(*Sprites::Get(name), Vec2(40)));
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
    }
    EXPECT_EQ(Sprites::FromPng("download", "not a picture"), nullptr);
}

// Pictures of 256 pixels, each in a ring of one clear texel: 7 in a row and 1 in a column fit at the first size.
TEST(Sprites, TheAtlasGrowsInHeightAndThenInWidthWhenASetOfPicturesDoesNotFit) {
    const std::string png = Bitmap(256, 256).EncodePng();
    std::vector<const Sprite*> pictures;
    // More than the 225 that the largest sheet holds, so that even this one overflows.
    for (int i = 0; i < 240; ++i) pictures.push_back(Sprites::FromPng(fmt::format("atlas/{}", i), png));
    SpriteAtlas atlas;
    const auto place = [&] {
        int placed = 0;
        while (placed < std::ssize(pictures) && atlas.Find(*pictures[placed], Vec2(256))) ++placed;
        // Counts from the first picture on at each size, so those placed before must be found
        // again too.
        return placed;
    };

    const struct {
        Int2 size;
        int placed;
    } steps[] = {{{2048, 512}, 7}, {{2048, 1024}, 21}, {{2048, 2048}, 49}, {{4096, 2048}, 105}, {{4096, 4096}, 225}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.placed);
        EXPECT_EQ(atlas.Size(), step.size);
        EXPECT_FALSE(atlas.HasOverflowed());
        EXPECT_EQ(place(), step.placed);
        EXPECT_TRUE(atlas.HasOverflowed());
        // Grow reports false once the sheet is at its largest.
        EXPECT_EQ(atlas.Grow(), step.size != SpriteAtlas::kLargestSize);
    }
    EXPECT_EQ(atlas.Size(), SpriteAtlas::kLargestSize);

    atlas.Clear(1);
    EXPECT_EQ(atlas.Size(), SpriteAtlas::kLargestSize);
    const SpriteAtlas::Region first = *atlas.Find(*pictures[0], Vec2(256));
    EXPECT_EQ(first.texel, Vec2(1.f / 4096));
    EXPECT_EQ(first.uv.min, first.texel);
    // The ring takes texel 0, so the picture runs from 1 to 1 + 256 = 257.
    EXPECT_EQ(first.uv.max, 257.f * first.texel);
    EXPECT_EQ(atlas.Find(*pictures[0], Vec2(256))->uv.min, first.uv.min);
}

// A sheet wider than high has texels of another height than width.
TEST(Sprites, ARegionOfTheFirstSheetIsMeasuredInBothDirections) {
    const Sprite& picture = *Sprites::FromPng("atlas/wide", Bitmap(100, 50).EncodePng());
    SpriteAtlas atlas;
    const SpriteAtlas::Region region = *atlas.Find(picture, Vec2(100, 50));
    EXPECT_EQ(region.texel, Vec2(1.f / 2048, 1.f / 512));
    EXPECT_EQ(region.uv.min, region.texel);
    EXPECT_EQ(region.uv.max, Vec2(101, 51) * region.texel);
}

TEST(Sprites, ShrinkingTakesNoColourFromClearPixels) {
    const Bitmap dot = Quartered("half", {kWhite, kClear, kWhite, kClear})->Rasterize({1, 1});
    // Colours are weighted by alpha: half the pixels are clear, which halves the alpha to 128 but
    // leaves the white at 255 instead of greying it.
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
    // The size is the distance between the outermost pixel indexes: with a margin of one pixel
    // they are 1 and 62, which gives 61 = 64 - 3.
    EXPECT_NEAR(std::max(covered.Size().x, covered.Size().y), kSide - 3, 2);
}

}  // namespace
}  // namespace mg
