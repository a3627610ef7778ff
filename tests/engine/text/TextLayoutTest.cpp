/*
 * Follows text on its way to the screen: ParseMarkup takes the tags out, LayOutText chooses size,
 * lines and glyphs, and GlyphAtlas turns the glyphs into quads and texture uploads. The layout
 * tests compare results with each other, such as a text in a tight box with the same text in a
 * roomy one, so few of them depend on the exact measures of a font. The atlas tests also play the
 * part of the caller, who has to collect uploads and grow the atlas or make room in it.
 */
#include <gtest/gtest.h>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace mg {
namespace {

// Large enough for the short texts here to stay on one line at full size.
constexpr Vec2 kRoomy{2000, 500};
constexpr const char* kSentences[]{"Open the card packs today",  "Откройте наборы карт",   "今天就打开卡包吧",
                                   "今日カードパックを開けよう", "오늘 카드 팩을 여세요",  "เปิดซองการ์ดวันนี้เลย",
                                   "आज कार्ड पैक खोलिए",           "افتح حزم البطاقات اليوم"};

std::vector<PlacedGlyph> GlyphsOf(std::string_view text) { return LayOutText(text, {}, kRoomy).glyphs; }

TEST(Markup, TagsAreTakenOutAndAnythingElseStays) {
    // A null second value means that the text must come out unchanged. The tags in those cases are
    // malformed: three-letter or shorter digits, letters that are not hexadecimal, or no closing
    // bracket.
    const std::pair<const char*, const char*> cases[]{{"a<color=#FF0000>b</color>c", "abc"},
                                                      {"a<color=#ff0000>b", "ab"},
                                                      {"a</color>b", "ab"},
                                                      {"1 < 2 <color=#12> <color=#GG0000>", nullptr},
                                                      {"<color=#FF00", nullptr}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(ParseMarkup(text).plain, plain ? plain : text);
}

TEST(Markup, EscapedTextShowsAsTyped) {
    // The second text contains a closing noparse tag, which would end a simple wrapper early and
    // let the colour tag after it work.
    for (const char* typed : {"<color=#FF0000>Al", "</noparse><color=#FF0000>", "<noparse>", "<<"}) {
        const StyledText styled = ParseMarkup(EscapeMarkup(typed));
        EXPECT_EQ(styled.plain, typed);
        EXPECT_TRUE(styled.colors.empty());
    }
}

TEST(TextLayout, ColoursNestAndAnUnclosedOneRunsToTheEnd) {
    const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
    std::vector<std::optional<Color>> colors;
    // The é takes two bytes in UTF-8, so counting characters in one place and bytes in another
    // would shift the colours. After the blue c ends, d goes back to the red that is still open.
    for (const auto& glyph : GlyphsOf("é<color=#FF0000>b" + Colored("c", blue) + "d")) colors.push_back(glyph.color);
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{std::nullopt, red, blue, red}));
}

TEST(TextLayout, EveryScriptHasGlyphsAndWrapsAtFullSize) {
    for (const char* sentence : kSentences) {
        SCOPED_TRACE(sentence);
        EXPECT_TRUE(HasGlyphs(sentence));
        // Three quarters of the width of the whole sentence is too narrow for one line but enough
        // for two, so there is no need to shrink.
        const TextLayout layout = LayOutText(sentence, {}, {MeasureText(sentence, {}).x * 0.75f, 500});
        EXPECT_EQ(layout.lineCount, 2);
        EXPECT_EQ(layout.fontSize, TextFormat{}.size);
        // Index 0 is the glyph that a font shows for a missing character.
        for (const auto& glyph : layout.glyphs) EXPECT_NE(glyph.id.index, 0);
    }
    // One character without a glyph is enough for a no, even though the "a" has one.
    EXPECT_FALSE(HasGlyphs("a\U0010FFFD"));
}

TEST(TextLayout, KoreanAndKatakanaWordsStayWholeWhereChineseBreaks) {
    // With a width of 1 a text breaks wherever it may. If it still measures the same as without a
    // limit, there is no place to break it.
    const auto staysWhole = [](const char* word) { return MeasureText(word, {}, 1) == MeasureText(word, {}); };
    EXPECT_TRUE(staysWhole("카운터"));
    EXPECT_TRUE(staysWhole("カードパック"));
    EXPECT_FALSE(staysWhole("主柜台"));
}

TEST(TextLayout, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    // A letter that joins a neighbour has another shape than the same letter alone.
    EXPECT_NE(GlyphsOf("عع").front().id, GlyphsOf("ع").front().id);
    // Glyphs are listed from left to right as seen, and the space yields none. The letter is first
    // in the string but stands at the right, while the digits keep their own order: 1, 2, ع.
    const auto glyphs = GlyphsOf("ع 12");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].id, GlyphsOf("1").front().id);
    EXPECT_EQ(glyphs[2].id, GlyphsOf("ع").front().id);
}

TEST(TextLayout, TextKeepsItsSizeInTheRoomItAskedFor) {
    for (const char* sentence : kSentences) {
        // The measured size is handed back as the box. Rounding in between must not make the text
        // a little too large for it and so shrink it.
        EXPECT_EQ(LayOutText(sentence, {}, MeasureText(sentence, {}, 230)).fontSize, TextFormat{}.size) << sentence;
    }
    // The empty line counts, and line breaks in the text apply even with wrapping off.
    EXPECT_EQ(LayOutText("a\n\nb", {.wrap = false}, kRoomy).lineCount, 3);
}

TEST(TextLayout, NothingLeavesItsRectangle) {
    for (const char* text : {kSentences[0], kSentences[5], "Unbreakablewordthatgoesonandonandon", "bad \xFF bytes"}) {
        for (const Vec2 box : {Vec2(300, 40), Vec2(40, 300), Vec2(5, 5)}) {
            for (const bool wrap : {true, false}) {
                const TextLayout layout = LayOutText(text, {.wrap = wrap, .minSize = 30}, box);
                // The count from the roomy layout shows that no glyph was dropped to make the text
                // fit, not even in the box of 5 by 5.
                EXPECT_EQ(layout.glyphs.size(), GlyphsOf(text).size());
                for (const auto& glyph : layout.glyphs) {
                    // Allows a tenth of a unit on each side for rounding.
                    EXPECT_TRUE((Rect{Vec2(-0.1f), box + 0.1f}).Contains(glyph.origin)) << text;
                }
            }
        }
    }
    EXPECT_TRUE(LayOutText("a", {}, {-5, 0}).glyphs.empty());
}

TEST(TextLayout, OneLineShrinksToItsLeastSizeBeforeItWraps) {
    const TextFormat format{.size = 40, .wrap = false, .minSize = 30};
    const float width = MeasureText(kSentences[0], format).x;
    // Fitting 0.8 of the width takes a size of 0.8 * 40 = 32, which is still above the least size
    // of 30, so the line only shrinks.
    const TextLayout shrunk = LayOutText(kSentences[0], format, {width * 0.8f, 200});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 32, 0.1f);
    // Here one line would need 0.6 * 40 = 24, which is below 30. The size stops at 30 and the text
    // wraps, although the format has wrapping off.
    const TextLayout wrapped = LayOutText(kSentences[0], format, {width * 0.6f, 200});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, 30);
}

TEST(GlyphAtlas, HoldsEachGlyphOnceWithItsHoleAndDrawsOutlinesFirst) {
    GlyphAtlas atlas;
    std::vector<GlyphQuad> quads;
    atlas.AppendQuads(LayOutText("OI", {.outlineWidth = 4}, kRoomy), Vec2(0), kWhite.WithAlpha(0.5f), quads);
    // Two glyphs give four quads: first the outlines of O and I, then their fills. Drawing all
    // outlines first keeps the outline of one letter from covering the fill of its neighbour.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].color, kBlack.WithAlpha(0.5f));
    EXPECT_LT(quads[1].edge, quads[2].edge);

    const std::vector<GlyphAtlas::Upload> uploads = atlas.TakeUploads();
    // The outline and the fill of a glyph share one stored image, so there are two uploads for
    // four quads.
    EXPECT_EQ(uploads.size(), 2u);
    // Puts the uploads together as a renderer would, one byte per texel, copying each row to its
    // place.
    std::vector<std::uint8_t> texture(GlyphAtlas::kSize * GlyphAtlas::kSize);
    for (const auto& [corner, size, values] : uploads) {
        ASSERT_EQ(values.size(), static_cast<std::size_t>(size.x * size.y));
        for (int y = 0; y < size.y; ++y) {
            std::copy_n(&values[y * size.x], size.x, &texture[(corner.y + y) * GlyphAtlas::kSize + corner.x]);
        }
    }
    const auto middleOf = [&](const GlyphQuad& quad) {
        const Int2 texel(quad.uv.Center() * float{GlyphAtlas::kSize});
        return texture[texel.y * GlyphAtlas::kSize + texel.x];
    };
    EXPECT_LT(middleOf(quads[2]), 64);
    EXPECT_GT(middleOf(quads[3]), 140);

    // Another size and order need nothing new, since the stored glyphs serve every size asked for
    // here.
    atlas.AppendQuads(LayOutText("IO", {.size = 90}, kRoomy), Vec2(0), kWhite, quads);
    EXPECT_TRUE(atlas.TakeUploads().empty());
}

// Six hundred glyphs take most of the rows that the atlas can have, and its coordinates keep counting in its width.
TEST(GlyphAtlas, GrowsTallerWhenTheGlyphsOfOneFrameDoNotFit) {
    GlyphAtlas atlas;
    const FontId han = Fonts::For(U'卡', "zh-CN");
    TextLayout layout{.fontSize = 38};
    for (std::uint16_t index = 5000; index < 5600; ++index) layout.glyphs.push_back({{han, index}});
    std::vector<GlyphQuad> quads;
    atlas.AppendQuads(layout, Vec2(0), kWhite, quads);
    ASSERT_TRUE(atlas.HasOverflowed());
    // AppendQuads leaves out what does not fit and does not grow the atlas by itself; that is up
    // to the caller.
    EXPECT_LT(quads.size(), layout.glyphs.size());
    EXPECT_EQ(atlas.Rows(), GlyphAtlas::kFirstRows);

    while (atlas.HasOverflowed()) {
        ASSERT_TRUE(atlas.Grow());
        // AppendQuads adds to the list, so the quads of the failed attempt have to go before the
        // next one.
        quads.clear();
        atlas.AppendQuads(layout, Vec2(0), kWhite, quads);
    }
    EXPECT_EQ(quads.size(), layout.glyphs.size());
    EXPECT_EQ(atlas.Rows(), GlyphAtlas::kSize);
    EXPECT_FALSE(atlas.Grow());
    float lowest = 0;
    for (const GlyphQuad& quad : quads) lowest = std::max(lowest, quad.uv.max.y);
    // Coordinates are fractions of kSize, so more than 0.5 means that glyphs lie in the lower half
    // of the full atlas.
    EXPECT_GT(lowest, 0.5f);
    const std::vector<GlyphAtlas::Upload> uploads = atlas.TakeUploads();
    // Growing several times must still leave one upload for each of the 600 glyphs.
    EXPECT_EQ(uploads.size(), layout.glyphs.size());
    for (const GlyphAtlas::Upload& upload : uploads) EXPECT_LE(upload.corner.y + upload.size.y, atlas.Rows());
}

TEST(GlyphAtlas, NeverRunsOutOfRoom) {
    GlyphAtlas atlas;
    const FontId han = Fonts::For(U'卡', "zh-CN");
    // These 1200 glyphs are twice as many as already take most of the atlas, so they cannot all
    // stay. MakeRoom is called before each one and Grow never is, yet each glyph must get its
    // quad.
    for (std::uint16_t index = 5000; index < 6200; ++index) {
        std::vector<GlyphQuad> quads;
        atlas.MakeRoom();
        atlas.AppendQuads({.fontSize = 38, .glyphs = {{{han, index}}}}, Vec2(0), kWhite, quads);
        ASSERT_EQ(quads.size(), 1u) << index;
    }
}

}  // namespace
}  // namespace mg
