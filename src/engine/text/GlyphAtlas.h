#pragma once

// Signed-distance pictures of the glyphs drawn so far, in one 8-bit picture that serves every size and outline.
// Only drawing uses it. Each frame: MakeRoom, AppendQuads for every text, and upload TakeChangedRows before a draw.

#include <cstdint>
#include <span>
#include <unordered_map>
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

    struct Rows {
        int first = 0;
        int count = 0;
    };

    // Appends the outline's quads, then the letters'. `corner` is the bottom left of the text's rectangle, and `color`
    // that of untagged letters; its alpha applies to everything.
    void AppendQuads(const TextLayout& layout, Vec2 corner, Color color, std::vector<GlyphQuad>& quads);
    // Starts afresh when the atlas is nearly full, which spoils the quads made before.
    void MakeRoom();

    // kSize x kSize bytes.
    std::span<const std::uint8_t> Pixels() const { return m_Pixels; }
    // The rows written since the last call. Rows never reported are never sampled.
    Rows TakeChangedRows();

private:
    struct Entry {
        // In ems, from the glyph's origin. Empty for a glyph without ink.
        Rect rect;
        Rect uv;
    };

    const Entry& Find(GlyphId id);
    Entry Insert(GlyphId id);
    std::optional<Int2> Reserve(Int2 size);

    std::vector<std::uint8_t> m_Pixels = std::vector<std::uint8_t>(kSize * kSize);
    std::unordered_map<std::uint32_t, Entry> m_Entries;
    Int2 m_Cursor{0};
    int m_ShelfHeight = 0;
    int m_ChangedFrom = kSize;
    int m_ChangedTo = 0;
};

}  // namespace mg
