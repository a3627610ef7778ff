/*
 * Turns drawing calls into vertices for the quad list. Drawing space is mapped by m_ToSurface onto
 * a flat surface, and that by m_SurfaceToClip into clip space. Clips and masks are stored in
 * surface coordinates, so they outlast later changes of transform, and a Scope drops them again by
 * cutting the lists back. The drawing methods choose the colours and the points for the shader,
 * and Emit cuts the rectangle, attaches the masks and picks the batch's shader.
 */
#include "engine/render/paint/Painter.h"

#include <algorithm>
#include <array>

namespace mg {
namespace {

// Goes round the rectangle, an order CutToClips relies on when it joins neighbouring corners into
// sides.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Rect Grown(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.max + margin}; }

Rect Centered(const Rect& rect) { return {rect.min - rect.Center(), rect.max - rect.Center()}; }

// Additive ink gets an alpha of zero, so premultiplied blending adds its colour without dimming
// what lies behind. Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or 0
// when additive.
Vec4 Premultiplied(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a);
    return {Vec3(color.r, color.g, color.b) * alpha, additive ? 0 : alpha};
}

// Half the width and height, and the corner radius.
Vec3 Outline(const Rect& rect, const UIShape& shape) {
    const Vec2 half = rect.Size() * 0.5f;
    // The radius is at least the softness and at most half the shorter side: 30 on a 40 by 20 rect
    // becomes 10, a pill.
    return {half, std::min({std::max(shape.radius, shape.softness), half.x, half.y})};
}

}  // namespace

Painter::Scope::Scope(Painter& painter)
    : m_Painter(painter),
      m_Edges(painter.m_Edges.size()),
      m_PictureMasks(painter.m_PictureMasks.size()),
      m_ShapeMasks(painter.m_ShapeMasks.size()) {}

// Shrinks the lists to their earlier lengths, so nested scopes have to end in the reverse of the
// order they began.
Painter::Scope::~Scope() {
    m_Painter.m_Edges.resize(m_Edges);
    m_Painter.m_PictureMasks.resize(m_PictureMasks);
    m_Painter.m_ShapeMasks.resize(m_ShapeMasks);
}

void Painter::SetTransform(const Mat4& toSurface) {
    m_ToSurface = Affine(Vec3(Vec2(toSurface[0]), 0), Vec3(Vec2(toSurface[1]), 0), Vec3(Vec2(toSurface[3]), 1));
}

// `from` must not be empty, as its size is divided by.
Painter::Affine Painter::Mapping(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(to.min - from.min * scale, 1)};
}

bool Painter::IsVisible(const Rect& rect) const {
    // A flattened or non-finite transform is turned away here, because the clip and mask methods
    // invert the matrix without a check of their own.
    if (rect.IsEmpty() || !std::isnormal(glm::determinant(m_ToSurface))) return false;
    const auto corners = CornersOf(rect);
    for (const Vec3& edge : m_Edges) {
        // A row vector times the matrix brings the line into local space, so the corners need no
        // mapping for each edge.
        const Vec3 local = edge * m_ToSurface;
        // Rejects only when all four corners lie beyond the same line. A rect may pass and still
        // be cut away completely by several lines together.
        if (std::ranges::none_of(corners, [local](Vec2 p) { return glm::dot(local, Vec3(p, 1)) > 0; })) return false;
    }
    Vec4 furthestInside(-1);
    for (const Vec2 corner : corners) {
        const Vec4 p = ToClip(corner);
        // Each component is the distance inside one side of the view, left, right, bottom and top.
        // A corner with x 3 and w 1 scores -2 for the right side, and if no corner does better the
        // rect is off screen.
        furthestInside = glm::max(furthestInside, Vec4(p.x, -p.x, p.y, -p.y) + p.w);
    }
    return glm::all(glm::greaterThan(furthestInside, Vec4(0)));
}

// The length in pixels of one local unit along each axis, measured at the local origin. Under
// perspective it is only an estimate elsewhere.
Vec2 Painter::PixelsPerUnit() const {
    const Vec4 origin = ToClip(Vec2(0));
    const auto along = [&](int axis) {
        const Vec4 step = m_SurfaceToClip * Vec4(Vec2(m_ToSurface[axis]), 0, 0);
        // The derivative of x / w and y / w. Clip space is 2 wide, hence the half: a step of 0.01
        // at w 1 on 1000 pixels is 5 pixels.
        return glm::length((Vec2(step) - Vec2(origin) * step.w / origin.w) / origin.w * m_Pixels * 0.5f);
    };
    return {along(0), along(1)};
}

std::optional<SpriteAtlas::Region> Painter::Find(const Sprite& sprite, Vec2 size) {
    return m_Sprites.Find(sprite, size * PixelsPerUnit());
}

void Painter::ClipToSide(Vec2 point, Vec2 normal) {
    // Multiplying by the inverse takes the line from local to surface space. Before that, the
    // point (5, 0) with normal (1, 0) gives (1, 0, -5), which keeps x >= 5.
    m_Edges.push_back(Vec3(normal, -glm::dot(normal, point)) * glm::inverse(m_ToSurface));
}

void Painter::ClipTo(const Rect& rect) {
    for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)}) {
        ClipToSide(rect.min, axis);
        ClipToSide(rect.max, -axis);
    }
}

void Painter::MaskByPicture(const Rect& rect, const Rect& uv) {
    // Outside the rect the mask's coordinates would run into neighbouring pictures of the atlas,
    // so the geometry is cut there too.
    ClipTo(rect);
    m_PictureMasks.push_back(Mapping(rect, uv) * glm::inverse(m_ToSurface));
}

void Painter::MaskByShape(const Rect& rect, const UIShape& shape) {
    // The shader's coverage fades to zero at a distance equal to the softness. The clip leaves
    // room for that and one pixel more, so that it does not cut the fade.
    ClipTo(Grown(rect, shape.softness + 1.f / PixelsPerUnit()));
    m_ShapeMasks.push_back(
        {Mapping(rect, Centered(rect)) * glm::inverse(m_ToSurface), Vec4(Outline(rect, shape), shape.softness)});
}

void Painter::DrawShape(const Rect& rect, const UIShape& shape, const Ink& ink) {
    if (rect.IsEmpty() || !IsVisible(Grown(rect, Vec2(shape.softness)))) return;
    const QuadVertex vertex{.color = Premultiplied(ink.color, ink.additive),
                            .detail = shape.softness,
                            .shape = Vec4(Outline(rect, shape), shape.borderWidth),
                            .borderColor = Premultiplied(shape.borderColor)};
    const Vec4 bottomColor = Premultiplied(ink.color * shape.bottomTint, ink.additive);
    // Sides along the surface's axes with no rounding, fade or border can do without the shader's
    // smoothing. Any other shape, even a turned plain rect, needs it.
    const bool isUpright = m_ToSurface[0].y == 0 && m_ToSurface[1].x == 0;
    if (isUpright && shape.radius == 0 && shape.softness == 0 && shape.borderWidth == 0) {
        return Emit(QuadKind::Plain, rect, rect, vertex, bottomColor);
    }
    // The quad grows to hold the soft edge while the outline keeps its size. Both have the same
    // centre, so the shader's points still fit.
    const Rect covered = Grown(rect, shape.softness + 1.f / PixelsPerUnit());
    Emit(QuadKind::Shape, covered, Centered(covered), vertex, bottomColor);
}

void Painter::DrawPicture(const Rect& rect, const Rect& uv, const Ink& ink) {
    const Vec4 color = Premultiplied(ink.color, ink.additive);
    if (IsVisible(rect)) Emit(QuadKind::Picture, rect, uv, {.color = color, .detail = ink.saturation}, color);
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, const Ink& ink) {
    const auto region = IsVisible(rect) ? Find(sprite, rect.Size()) : std::nullopt;
    if (!region) return;
    // Half a texel more each way, over which the picture fades into its clear ring.
    const Vec2 share = 0.5f / region->texels;
    // A region of 50 texels gives a share of 0.01, so a sprite 200 wide grows by 2 on either side.
    // Rect and coordinates grow by the same share, which keeps the picture's scale.
    DrawPicture(Grown(rect, rect.Size() * share), Grown(region->uv, region->uv.Size() * share), ink);
}

void Painter::DrawText(const TextLayout& layout, Vec2 corner, Color color) {
    const Rect bounds{layout.bounds.min + corner, layout.bounds.max + corner};
    if (!IsVisible(Grown(bounds, Vec2(layout.fontSize)))) return;
    m_GlyphQuads.clear();
    m_Glyphs.AppendQuads(layout, corner, color, m_GlyphQuads);
    for (const GlyphQuad& quad : m_GlyphQuads) {
        const Vec4 premultiplied = Premultiplied(quad.color);
        Emit(QuadKind::Glyph, quad.rect, quad.uv, {.color = premultiplied, .detail = quad.edge}, premultiplied);
    }
}

// Trims the polygon by one line after another, each pass reading the previous result from m_Uncut.
// Once nothing is left, the loop does not run and the polygon stays empty.
void Painter::CutToClips(const Rect& rect) {
    const auto corners = CornersOf(rect);
    m_Polygon.assign(corners.begin(), corners.end());
    for (const Vec3& edge : m_Edges) {
        const auto inside = [local = edge * m_ToSurface](Vec2 p) { return glm::dot(local, Vec3(p, 1)); };
        std::swap(m_Polygon, m_Uncut);
        m_Polygon.clear();
        for (std::size_t i = 0; i < m_Uncut.size(); ++i) {
            const Vec2 from = m_Uncut[i], to = m_Uncut[(i + 1) % m_Uncut.size()];
            const float a = inside(from), b = inside(to);
            if (a >= 0) m_Polygon.push_back(from);
            // Adds the point where a side crosses the line. With a = 3 and b = -1 it lies 3 / 4 of
            // the way along. The signs differ, so the divisor cannot be zero.
            if ((a >= 0) != (b >= 0)) m_Polygon.push_back(Lerp(from, to, a / (a - b)));
        }
    }
}

void Painter::ApplyMasks(Vec3 onSurface, QuadVertex& vertex) const {
    const std::size_t count = std::min<std::size_t>(m_PictureMasks.size(), QuadVertex::kPictureMasks);
    // Goes from the innermost mask outwards. Slots left over keep the defaults of QuadVertex,
    // which have to read as no mask in the shader: a negative x for a picture, and a maskShape.x
    // of zero or less for a shape.
    for (std::size_t i = 0; i < count; ++i) vertex.maskPoints[i] = m_PictureMasks.rbegin()[i] * onSurface;
    if (m_ShapeMasks.empty()) return;
    vertex.maskShapePoint = m_ShapeMasks.back().fromSurface * onSurface;
    vertex.maskShape = m_ShapeMasks.back().shape;
}

void Painter::Emit(QuadKind kind, const Rect& rect, const Rect& points, QuadVertex vertex, Vec4 bottomColor) {
    CutToClips(rect);
    // Saved because the loop overwrites vertex.color for every corner.
    const Vec4 topColor = vertex.color;
    vertex.kind = static_cast<float>(kind);
    m_Corners.clear();
    for (const Vec2 corner : m_Polygon) {
        // Worked out from the corner's position, so the corners made by cutting get the right
        // colour and point as well: one a quarter of the way along gets a quarter of the range.
        const Vec2 share = (corner - rect.min) / rect.Size();
        vertex.position = ToClip(corner);
        vertex.color = Lerp(bottomColor, topColor, share.y);
        vertex.point = points.min + points.Size() * share;
        ApplyMasks(m_ToSurface * Vec3(corner, 1), vertex);
        m_Corners.push_back(vertex);
    }
    // The masked variant reads the kind from the vertex, so different kinds can share it. Without
    // masks the kind itself names the shader, so the values of QuadKind and QuadShader have to
    // agree.
    const bool isMasked = !m_PictureMasks.empty() || !m_ShapeMasks.empty();
    m_Quads.Add(m_Corners, isMasked ? QuadShader::Masked : static_cast<QuadShader>(kind));
}

}  // namespace mg
