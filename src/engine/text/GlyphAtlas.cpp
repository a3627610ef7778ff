/*
 * Packs distance fields of glyphs into shelves of one picture and makes the quads that draw them.
 * AppendQuads looks each glyph up with Find; a new one goes through Insert, which makes its field,
 * reserves a place and queues the upload. Entries, uploads and the cursor describe the same
 * layout, so Empty drops them together.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/text/DistanceField.h"

namespace mg {
namespace {

constexpr int kTexelsPerEm = 48;
constexpr int kSpread = GlyphAtlas::kRange / 2;
constexpr float kLetterEdge = 0.5f;
// In texels. The rest of the spread is for smoothing the edge.
constexpr float kWidestOutline = kSpread - 2;
constexpr float kSmoothing = 4;
// What is left below this share of the rows holds the new glyphs of most frames.
constexpr float kNearlyFull = 0.75f;
// The rows that a new shelf needs for the tallest glyphs, with room to spare.
constexpr int kLeastRoom = 96;

}  // namespace

void GlyphAtlas::AppendQuads(const TextLayout& layout, Vec2 corner, Color color, std::vector<GlyphQuad>& quads) {
    // Draws all glyphs once, grown by `grow` texels. A lower edge value moves the drawn edge
    // outwards: growing by 3 gives 0.5 - 3 / 20 = 0.35 and trims 10 - 3 - 4 = 3 texels of margin.
    const auto append = [&](float grow, auto colorOf) {
        // The part of the margin that would stay blank is not drawn.
        const float trim = std::max(kSpread - grow - kSmoothing, 0.5f);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const Entry& entry = Find(glyph.id);
            if (entry.rect.IsEmpty()) continue;
            const Vec2 origin = corner + glyph.origin;
            // Rectangle and texture coordinates lose the same texels, each in its own unit, so the
            // glyph is not stretched.
            quads.push_back({.rect = {origin + (entry.rect.min + trim / kTexelsPerEm) * layout.fontSize,
                                      origin + (entry.rect.max - trim / kTexelsPerEm) * layout.fontSize},
                             .uv = {entry.uv.min + trim / kSize, entry.uv.max - trim / kSize},
                             .color = colorOf(glyph),
                             .edge = kLetterEdge - grow / kRange});
        }
    };
    const Color opacity = kWhite.WithAlpha(color.a);
    // The outlines of all glyphs come first, so none of them covers a neighbour's letter.
    if (layout.outlineWidth > 0) {
        append(std::min(layout.outlineWidth / layout.fontSize * kTexelsPerEm, kWidestOutline),
               [&](const PlacedGlyph&) { return layout.outlineColor * opacity; });
    }
    append(0, [&](const PlacedGlyph& glyph) { return glyph.color ? *glyph.color * opacity : color; });
}

void GlyphAtlas::MakeRoom() {
    // With 256 rows, a shelf at 150 that is 40 high fails the second test, as 150 + 40 + 96 is
    // 286.
    if (m_Cursor.y < m_Rows * kNearlyFull && m_Cursor.y + m_ShelfHeight + kLeastRoom <= m_Rows) return;
    if (!Grow()) Empty();
}

bool GlyphAtlas::Grow() {
    if (m_Rows == kSize) return false;
    m_Rows = std::min(m_Rows * 2, kSize);
    Empty();
    return true;
}

void GlyphAtlas::Empty() {
    m_Entries.clear();
    m_Uploads.clear();
    m_Cursor = Int2(0);
    m_ShelfHeight = 0;
    m_HasOverflowed = false;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(GlyphId id) {
    const std::uint32_t key = id.font << 16 | id.index;
    const auto found = m_Entries.find(key);
    // Blank results are kept too, so a glyph that found no place is not tried again until Empty.
    return found != m_Entries.end() ? found->second : m_Entries[key] = Insert(id);
}

GlyphAtlas::Entry GlyphAtlas::Insert(GlyphId id) {
    DistanceField field = MakeDistanceField(id, kTexelsPerEm, kSpread);
    const std::optional<Int2> place = field.values.empty() ? std::nullopt : Reserve(field.size);
    if (!place) return {};

    m_Uploads.push_back({*place, field.size, std::move(field.values)});
    const auto scaled = [&](Int2 corner, float unit) {
        return Rect{Vec2(corner) / unit, Vec2(corner + field.size) / unit};
    };
    return {scaled(field.corner, kTexelsPerEm), scaled(*place, kSize)};
}

std::optional<Int2> GlyphAtlas::Reserve(Int2 size) {
    // A glyph that would cross the right border starts a new shelf on top of the tallest glyph of
    // the last one.
    if (m_Cursor.x + size.x > kSize) m_Cursor = {0, m_Cursor.y + std::exchange(m_ShelfHeight, 0)};
    if (m_Cursor.y + size.y > m_Rows) {
        m_HasOverflowed = true;
        return std::nullopt;
    }
    const Int2 place = m_Cursor;
    m_Cursor.x += size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return place;
}

}  // namespace mg
