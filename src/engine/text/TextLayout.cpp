/*
 * Finds a size at which a shaped text fits its box, as large as the search allows, and places the
 * glyphs there. Fit tries ever looser wrapping, LargestFit searches the sizes for one way of
 * wrapping, and a Block breaks the text anew for each size tried, since a line holds more ems as
 * the size falls. Shaping is done once, because its lengths are in ems. Just the chosen block has
 * its glyphs put in visual order and positioned, with y pointing up.
 */
#include "engine/text/TextLayout.h"

#include <unicode/ubidi.h>

#include <algorithm>

#include "engine/text/ShapedText.h"

namespace mg {
namespace {

using Break = ShapedText::Break;

// In ems. The baseline is where capitals and digits look centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kTallLinePitch = 1.45f;
constexpr float kBaselineFromTop = 0.95f;

// A rectangle made from a measured size may come back smaller by a rounding error.
constexpr float kFitTolerance = 0.05f;
constexpr float kTiniestSize = 0.01f;
constexpr int kSizeSearchSteps = 8;

enum class Wrap { Never, BetweenWords, Anywhere };

// A range of clusters, without the spaces at its end.
struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
};

// Takes the next line off the text; `next` moves to the start of the one after it.
Line TakeLine(const ShapedText& text, int& next, Wrap wrap, float maxWidth) {
    const int count = static_cast<int>(text.clusters.size());
    Line line{next, next};
    // The line as it stood at the last allowed break, and where the text goes on after it. With
    // clusters of 1 em and a limit of 4, "ab cd" saves the line "ab" and index 3 at the space; "d"
    // brings the pen to 5, so the line ends there and the next starts at "c".
    std::optional<std::pair<Line, int>> lastBreak;
    float pen = 0;
    for (; next < count; ++next) {
        const ShapedText::Cluster& cluster = text.clusters[next];
        pen += cluster.advance;
        if (!cluster.isSpace) {
            // A line that holds nothing yet takes its first visible cluster however narrow the
            // box, so the loop in Block always moves on.
            if (pen > maxWidth && wrap != Wrap::Never && line.end > line.begin) {
                if (lastBreak) std::tie(line, next) = *lastBreak;
                // With no break to go back to, BetweenWords lets the word run past the limit and
                // leaves it to Fits to reject the size.
                if (lastBreak || wrap == Wrap::Anywhere) break;
            }
            line.end = next + 1;
            line.width = pen;
        }
        if (cluster.breakAfter == Break::Allowed && line.end > line.begin) lastBreak.emplace(line, next + 1);
        if (cluster.breakAfter == Break::Forced) {
            ++next;
            break;
        }
    }
    return line;
}

// The text in lines, at one size.
struct Block {
    Block(const ShapedText& text, float size, Wrap wrap, float maxWidth)
        : fontSize(size), pitch(size * (text.hasTallScript ? kTallLinePitch : kLineHeight)) {
        for (int next = 0; next < std::ssize(text.clusters);) {
            lines.push_back(TakeLine(text, next, wrap, (maxWidth + kFitTolerance) / size));
            extent.x = std::max(extent.x, lines.back().width * size);
        }
        // An empty text has no lines but still the height of one. Three lines of a tall script at
        // size 10 take 12 + 2 * 14.5 = 41.
        extent.y = size * kLineHeight + pitch * std::max<int>(std::ssize(lines) - 1, 0);
    }

    bool Fits(Vec2 box) const { return extent.x <= box.x + kFitTolerance && extent.y <= box.y + kFitTolerance; }

    float fontSize;
    float pitch;
    std::vector<Line> lines;
    Vec2 extent{0};
};

std::optional<Block> LargestFit(const ShapedText& text, Wrap wrap, Vec2 box, float low, float high) {
    if (Block largest(text, high, wrap, box.x); largest.Fits(box)) return largest;
    Block best(text, low, wrap, box.x);
    if (!best.Fits(box)) return std::nullopt;
    // From here on `best` fits and `high` does not, so whatever is returned has been checked
    // against the box.
    for (int step = 0; step < kSizeSearchSteps; ++step) {
        Block middle(text, (best.fontSize + high) / 2, wrap, box.x);
        if (middle.Fits(box)) {
            best = std::move(middle);
        } else {
            high = middle.fontSize;
        }
    }
    return best;
}

Wrap WrapOf(const TextFormat& format) { return format.wrap ? Wrap::BetweenWords : Wrap::Never; }

std::optional<Block> Fit(const ShapedText& text, const TextFormat& format, Vec2 box) {
    // With size 38 and no minimum, the tries cover 38 to 19 in the format's own wrapping, 19 to
    // 9.5 between words, then 19 to 0.01 anywhere. The last starts from 19 again because cutting
    // words may let a larger size fit.
    const float least = format.minSize > 0 ? std::min(format.minSize, format.size) : format.size / 2;
    if (auto block = LargestFit(text, WrapOf(format), box, least, format.size)) return block;
    if (auto block = LargestFit(text, Wrap::BetweenWords, box, least / 2, least)) return block;
    return LargestFit(text, Wrap::Anywhere, box, kTiniestSize, least);
}

// The share of the spare room that goes to the left of the text, and below it.
Vec2 Bias(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return {0, 0.5f};
        case TextAlign::Right: return {1, 0.5f};
        case TextAlign::Top: return {0.5f, 1};
        case TextAlign::TopLeft: return {0, 1};
        case TextAlign::TopRight: return {1, 1};
        case TextAlign::Center: break;
    }
    return {0.5f, 0.5f};
}

void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, TextLayout& layout) {
    std::vector<UBiDiLevel> levels;
    for (int i = line.begin; i < line.end; ++i) levels.push_back(text.clusters[i].level);
    std::vector<std::int32_t> leftToRight(levels.size());
    // Reordering works on one line at a time, so it has to follow line breaking. Levels 0, 0, 1, 1
    // give the order 0, 1, 3, 2.
    ubidi_reorderVisual(levels.data(), line.end - line.begin, leftToRight.data());

    for (const int index : leftToRight) {
        const ShapedText::Cluster& cluster = text.clusters[line.begin + index];
        for (int i = 0; i < cluster.glyphCount; ++i) {
            const ShapedText::Glyph& glyph = text.glyphs[cluster.firstGlyph + i];
            layout.glyphs.push_back({glyph.id, pen + glyph.offset * layout.fontSize, cluster.color});
        }
        pen.x += cluster.advance * layout.fontSize;
    }
}

}  // namespace

Vec2 MeasureText(std::string_view text, const TextFormat& format, float maxWidth) {
    return Block(*Shape(text), format.size, WrapOf(format), maxWidth).extent;
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    const auto shaped = Shape(text);
    // The size is a divisor, both for the line width in ems and for the outline, so zero yields an
    // empty layout instead.
    const std::optional<Block> block = format.size > 0 ? Fit(*shaped, format, box) : std::nullopt;
    if (!block) return {};

    const Vec2 bias = Bias(format.align);
    const Vec2 corner = (box - block->extent) * bias;
    TextLayout layout{.fontSize = block->fontSize,
                      .outlineWidth = format.outlineWidth * block->fontSize / format.size,
                      .outlineColor = format.outlineColor,
                      .lineCount = static_cast<int>(block->lines.size()),
                      .bounds = {corner, corner + block->extent}};
    layout.glyphs.reserve(shaped->glyphs.size());
    float baseline = layout.bounds.max.y - kBaselineFromTop * layout.fontSize;
    for (const Line& line : block->lines) {
        PlaceLine(*shaped, line, {(box.x - line.width * layout.fontSize) * bias.x, baseline}, layout);
        baseline -= block->pitch;
    }
    return layout;
}

}  // namespace mg
