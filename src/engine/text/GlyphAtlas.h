#pragma once

// Signed-distance pictures of the glyphs drawn so far, in one 8-bit picture that serves every size and outline.
// Only drawing uses it. Each frame: MakeRoom, AppendQuads for every text, and upload TakeUploads before a draw. The
// picture itself lives only in the texture; each glyph is kept until it is uploaded.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/TextLayout.h"

namespace mg {

// With d the atlas's value (0..1), coverage is clamp((d - edge) * kRange / texelsPerPixel + 0.5, 0, 1).
struct GlyphQuad {
    // In the units of the text's rectangle, y up.
    Rect rect;
    // `uv.min` belongs to `rect.min`; v = 0 is the first row of the pixels.
    Rect uv;
    Color color;
    float edge;
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    // The distance, in texels, between the values 0 and 1.
    static constexpr int kRange = 20;

    struct Upload {
        Int2 corner;
        Int2 size;
        // Rows from the bottom, one byte a texel.
        std::vector<std::uint8_t> values;
    };

    // Appends the outline's quads, then the letters'. `corner` is the bottom left of the text's rectangle, and `color`
    // that of untagged letters; its alpha applies to everything.
    void AppendQuads(const TextLayout& layout, Vec2 corner, Color color, std::vector<GlyphQuad>& quads);
    // Starts afresh when the atlas is nearly full, which spoils the quads made before.
    void MakeRoom();

    // The glyphs placed since the last call, for a kSize x kSize texture that started clear.
    std::vector<Upload> TakeUploads() { return std::exchange(m_Uploads, {}); }

private:
    struct Entry {
        // In ems, from the glyph's origin. Empty for a glyph without ink.
        Rect rect;
        Rect uv;
    };

    const Entry& Find(GlyphId id);
    Entry Insert(GlyphId id);
    std::optional<Int2> Reserve(Int2 size);

    std::vector<Upload> m_Uploads;
    std::unordered_map<std::uint32_t, Entry> m_Entries;
    Int2 m_Cursor{0};
    int m_ShelfHeight = 0;
};

}  // namespace mg
