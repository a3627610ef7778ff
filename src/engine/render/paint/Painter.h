#pragma once

// Paints shapes, pictures and glyphs on a flat surface, through whatever clips and masks are in force. Clipping cuts
// the geometry and masks travel in the vertices, so neither ends a batch.

#include <optional>
#include <vector>

#include "engine/render/paint/QuadList.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UIImage.h"

namespace mg {

struct Ink {
    Color color = kWhite;
    bool additive = false;
    float saturation = 1;
};

class Painter {
public:
    // The clips and masks added while one of these lives end with it.
    class Scope {
    public:
        explicit Scope(Painter& painter);
        ~Scope();

    private:
        Painter& m_Painter;
        std::size_t m_Edges, m_PictureMasks, m_ShapeMasks;
    };

    Painter(QuadList& quads, SpriteAtlas& sprites, GlyphAtlas& glyphs, Vec2 pixels)
        : m_Quads(quads), m_Sprites(sprites), m_Glyphs(glyphs), m_Pixels(pixels) {}

    // The surface is the x-y plane of this matrix's space.
    void SetSurface(const Mat4& surfaceToClip) { m_SurfaceToClip = surfaceToClip; }
    // Everything below is given in the x-y plane of this space, which is pressed flat onto the surface.
    void SetTransform(const Mat4& toSurface);

    bool IsVisible(const Rect& rect) const;
    // The sprite at the right resolution for being shown this large.
    std::optional<SpriteAtlas::Region> Find(const Sprite& sprite, Vec2 size);

    // Keeps the side of the line through `point` that `normal` points to.
    void ClipToSide(Vec2 point, Vec2 normal);
    void ClipTo(const Rect& rect);
    // The innermost three picture masks and the innermost shape lend their alpha; outer ones only clip.
    void MaskByPicture(const Rect& rect, const Rect& uv);
    void MaskByShape(const Rect& rect, const UIShape& shape);

    void DrawShape(const Rect& rect, const UIShape& shape, const Ink& ink);
    void DrawPicture(const Rect& rect, const Rect& uv, const Ink& ink);
    // A whole sprite, with smooth edges.
    void DrawSprite(const Rect& rect, const Sprite& sprite, const Ink& ink);
    void DrawText(const TextLayout& layout, Vec2 corner, Color color);

private:
    // A map of the plane, as a matrix that takes (x, y, 1).
    using Affine = glm::mat3;

    struct ShapeMask {
        Affine fromSurface;
        Vec4 shape;
    };

    static Affine Mapping(const Rect& from, const Rect& to);
    Vec4 ToClip(Vec2 local) const { return m_SurfaceToClip * Vec4(Vec2(m_ToSurface * Vec3(local, 1)), 0, 1); }
    Vec2 PixelsPerUnit() const;
    void CutToClips(const Rect& rect);
    void ApplyMasks(Vec3 onSurface, QuadVertex& vertex) const;
    // `points` is what the vertex's point runs through over the rectangle.
    void Emit(QuadKind kind, const Rect& rect, const Rect& points, QuadVertex vertex, Vec4 bottomColor);

    QuadList& m_Quads;
    SpriteAtlas& m_Sprites;
    GlyphAtlas& m_Glyphs;
    Vec2 m_Pixels;
    Mat4 m_SurfaceToClip{1};
    Affine m_ToSurface{1};

    // Lines on the surface: a point p is kept where dot(edge, (p, 1)) >= 0.
    std::vector<Vec3> m_Edges;
    std::vector<Affine> m_PictureMasks;
    std::vector<ShapeMask> m_ShapeMasks;

    // Kept between calls only for their memory.
    std::vector<Vec2> m_Polygon, m_Uncut;
    std::vector<QuadVertex> m_Corners;
    std::vector<GlyphQuad> m_GlyphQuads;
};

}  // namespace mg
