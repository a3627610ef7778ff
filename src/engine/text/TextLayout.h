#pragma once

// Sets a text, which may hold tags, into a rectangle: shaped, wrapped, aligned and shrunk until it fits.
// Nothing here rasterises; GlyphAtlas turns a layout into quads.

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/TextFormat.h"

namespace mg {

struct PlacedGlyph {
    GlyphId id;
    // On the baseline, from the rectangle's bottom left corner, y up.
    Vec2 origin;
    // From a colour tag.
    std::optional<Color> color;
};

struct TextLayout {
    // After shrinking.
    float fontSize = 0;
    float outlineWidth = 0;
    Color outlineColor;
    int lineCount = 0;
    // What the lines cover.
    Rect bounds;
    // Line by line, left to right.
    std::vector<PlacedGlyph> glyphs;
};

// The room that a text needs at its full size, wrapped at `maxWidth` if the format wraps.
Vec2 MeasureText(std::string_view text, const TextFormat& format,
                 float maxWidth = std::numeric_limits<float>::infinity());

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace mg
