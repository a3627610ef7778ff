#pragma once

// Signed-distance pictures of the glyphs drawn so far, in one 8-bit picture that serves every size and outline.
// Only drawing uses it. Each frame: MakeRoom, AppendQuads for every text, and upload TakeUploads before a draw. The
// picture itself lives only in the texture; each glyph is kept until it is uploaded. The picture is kSize wide and
// starts with few rows, as a shop shows few glyphs; it grows taller when the glyphs of one frame do not fit.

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
    // The width, and the most rows. Texture coordinates count in kSize both ways, also while there are fewer rows.
    static constexpr int kSize = 2048;
    static constexpr int kFirstRows = 256;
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
    // Starts afresh when the atlas is nearly full or has no room for another shelf of glyphs, which spoils the quads
    // made before; taller, unless it has all its rows.
    void MakeRoom();
    // Whether a glyph found no room since the atlas last started afresh; its quad was left out.
    bool HasOverflowed() const { return m_HasOverflowed; }
    // Starts afresh with twice the rows, unless it has all of them; false then.
    bool Grow();

    int Rows() const { return m_Rows; }
    // The glyphs placed since the last call, for a texture of kSize by Rows() texels that started clear.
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
    void Empty();

    std::vector<Upload> m_Uploads;
    std::unordered_map<std::uint32_t, Entry> m_Entries;
    Int2 m_Cursor{0};
    int m_ShelfHeight = 0;
    int m_Rows = kFirstRows;
    bool m_HasOverflowed = false;
};

}  // namespace mg
