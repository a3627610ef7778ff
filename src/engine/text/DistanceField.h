#pragma once

// A glyph as a small picture of distances to its outline, measured exactly from the font's curves.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Fonts.h"

namespace mg {

struct DistanceField {
    // The bottom left corner from the glyph's origin, in texels.
    Int2 corner{0};
    // Zero for a glyph without ink.
    Int2 size{0};
    // Rows from the bottom: 0 at `spread` texels outside the outline, 255 as far inside.
    std::vector<std::uint8_t> values;
};

DistanceField MakeDistanceField(GlyphId glyph, int texelsPerEm, int spread);

}  // namespace mg
