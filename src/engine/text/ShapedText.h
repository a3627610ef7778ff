#pragma once

// A text turned into glyphs, before it has a size or lines. Lengths are in ems.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Fonts.h"

namespace mg {

struct ShapedText {
    struct Glyph {
        GlyphId id;
        // From its cluster's origin.
        Vec2 offset;
    };

    enum class Break : std::uint8_t { Never, Allowed, Forced };

    // What a reader sees as one character; a line never ends inside one.
    struct Cluster {
        int firstGlyph = 0;
        int glyphCount = 0;
        float advance = 0;
        // The bidirectional level: odd runs from right to left.
        std::uint8_t level = 0;
        bool isSpace = false;
        Break breakAfter = Break::Never;
        std::optional<Color> color;
    };

    // In reading order.
    std::vector<Cluster> clusters;
    std::vector<Glyph> glyphs;
    // Stacked vowel and tone marks need more room between lines.
    bool hasTallScript = false;
};

// Shapes a text with tags for the current language. Recent results are kept.
std::shared_ptr<const ShapedText> Shape(std::string_view text);

}  // namespace mg
