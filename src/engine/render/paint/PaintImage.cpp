/*
 * Paints an interface image in whichever form its fields ask for: tiled material, nine slices,
 * whole sprite or plain shape. PaintImage picks how much is shown, and partial fills narrow the
 * painter's clip inside a Scope before they go through the same PaintWhole as a full image.
 * MaskByImage uses the same placement to confine later painting, and leaves its clip and mask in
 * force until the caller's Scope ends.
 */
#include "engine/render/paint/PaintImage.h"

#include <algorithm>
#include <array>

#include "engine/base/Time.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr float kFinestTiling = 32;

bool IsSliced(const UIImage& image) { return image.m_Slices != Insets(); }

// Where the sprite or the shape lies.
Rect ShownRect(const UIImage& image) {
    const Rect rect = image.GetRect().LocalRect();
    // Sliced images ignore the aspect setting, since their middle parts are meant to stretch.
    if (!image.m_Sprite || !image.m_PreserveAspect || IsSliced(image)) return rect;
    const Vec2 own = image.m_Sprite->Size();
    if (own == Vec2(0)) return {};
    const Vec2 room = rect.Size() / own;
    // A 50 by 50 sprite in a 200 by 100 rect has room for (4, 2), so it is doubled and shown at
    // 100 by 100 in the centre.
    const Vec2 half = own * (std::min(room.x, room.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

// Leaves out the fade into the clear ring, which would show as a seam.
Rect InnerUv(const SpriteAtlas::Region& region) {
    return Insets(0.5f * region.texel.x, 0.5f * region.texel.y).Shrink(region.uv);
}

void PaintSliced(Painter& painter, const UIImage& image, const Rect& rect, const Ink& ink) {
    const Vec2 own = image.m_Sprite->Size();
    // Asked for at its own size rather than the rect's, because the corners are not enlarged with
    // the image.
    const auto region = painter.Find(*image.m_Sprite, own);
    if (!region) return;
    const Rect uv = InnerUv(*region);
    const Vec2 low(image.m_Slices.left, image.m_Slices.bottom), high(image.m_Slices.right, image.m_Slices.top);
    // Shrinks the borders when the rect is too small for them. Borders of 20 and 20 in a width of
    // 30 are scaled by 30 / 40 and become 15 each, leaving no middle. In a larger rect the factor
    // is 1.
    const Vec2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
    const std::array cuts{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    // Measured in shares of the sprite and never squeezed, so a narrow image still shows its whole
    // borders.
    const std::array uvCuts{uv.min, uv.min + uv.Size() * low / own, uv.max - uv.Size() * high / own, uv.max};
    // Cells run row by row from the bottom left, so cell 5 is x 2, y 1. DrawPicture drops the
    // empty ones.
    for (int cell = 0; cell < 9; ++cell) {
        const auto piece = [x = cell % 3, y = cell / 3](const std::array<Vec2, 4>& at) {
            return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
        };
        painter.DrawPicture(piece(cuts), piece(uvCuts), ink);
    }
}

// The atlas cannot repeat a picture, so each repeat is a quad of its own.
void PaintMaterial(Painter& painter, const UIImage& image, const Rect& rect, Ink ink) {
    const UIMaterial& material = *image.m_Material;
    const Painter::Scope scope(painter);
    // The image's own sprite or shape cuts out the material, and its clip also trims the repeats
    // that overhang the rect.
    if (!MaskByImage(painter, image)) return;
    // The clamp rules out division by zero and limits the loops below to about 33 repeats each
    // way.
    const Vec2 tile = rect.Size() / glm::clamp(material.tiling, 1 / kFinestTiling, kFinestTiling);
    // A tiling below 1 makes a tile larger than the rect, and the cap avoids asking for more
    // resolution than the rect itself would need.
    const auto region = painter.Find(*material.texture, glm::min(tile, rect.Size()));
    if (!region) return;

    ink.additive = material.additive;
    // Worked out in doubles because the product grows with time, and a float would gradually lose
    // its fraction. The fraction is never negative, even for a negative speed.
    const Vec2 slid = glm::fract(glm::dvec2(material.offset) + glm::dvec2(material.speed) * Time::Elapsed());
    // Starts up to one tile before the rect so that no gap opens at the low side. Sliding by 0.25
    // at a tiling of 4 leaves 4.25 repeats, hence 5 columns.
    const Vec2 first = rect.min - slid * tile;
    const Vec2 repeats = (rect.max - first) / tile;
    for (int y = 0; y < repeats.y; ++y) {
        for (int x = 0; x < repeats.x; ++x) {
            painter.DrawPicture({first + Vec2(x, y) * tile, first + Vec2(x + 1, y + 1) * tile}, InnerUv(*region), ink);
        }
    }
}

void PaintWhole(Painter& painter, const UIImage& image, const Rect& rect, float alpha) {
    const Ink ink{.color = image.m_Color * kWhite.WithAlpha(alpha), .saturation = image.m_Saturation};
    if (image.m_Material && image.m_Material->texture) return PaintMaterial(painter, image, rect, ink);
    if (image.m_Sprite && IsSliced(image)) return PaintSliced(painter, image, rect, ink);
    if (image.m_Sprite) return painter.DrawSprite(rect, *image.m_Sprite, ink);
    if (!image.m_Shape) return;
    // Copied because the image's shape must stay as it is. The ink does not reach the border, so
    // the border has to be faded here.
    UIShape shape = *image.m_Shape;
    shape.borderColor.a *= alpha;
    painter.DrawShape(rect, shape, ink);
}

void PaintLinearFill(Painter& painter, const UIImage& image, Rect rect, float alpha) {
    const int axis = image.m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    // Taken before the rect is shortened below. With a rect from 0 to 200 and an amount of 0.25,
    // what lies beyond 50 is cut.
    const float end = Lerp(rect.min[axis], rect.max[axis], image.FillAmount());
    const Painter::Scope scope(painter);
    painter.ClipToSide(Vec2(end), axis == 0 ? Vec2(-1, 0) : Vec2(0, -1));
    if (!image.m_Sprite && image.m_Shape && !image.m_Material) {
        // A bar keeps its rounded end.
        const float shortest = std::min({2 * image.m_Shape->radius, rect.Size().x, rect.Size().y});
        // The bar ends where the fill does, but never becomes shorter than its two roundings. With
        // a radius of 10 and an end at 5 it stays 20 long and the clip cuts it at 5.
        rect.max[axis] = std::max(end, rect.min[axis] + shortest);
    }
    PaintWhole(painter, image, rect, alpha);
}

// In two halves, because a wedge of more than half a turn is not convex.
void PaintRadialFill(Painter& painter, const UIImage& image, const Rect& rect, float alpha) {
    // Turn 0 points along +x and turn 0.25 along -y. Negated, it is the normal that keeps what the
    // hand has already swept, starting from the top.
    const auto clockwiseAt = [](float turn) {
        return Vec2(std::cos(turn * glm::two_pi<float>()), -std::sin(turn * glm::two_pi<float>()));
    };
    for (const float from : {0.f, 0.5f}) {
        if (image.FillAmount() <= from) return;
        const Painter::Scope scope(painter);
        painter.ClipToSide(rect.Center(), {from == 0 ? 1 : -1, 0});
        // At 0.25 the right half is cut to its upper quarter. At 0.75 the right half stays whole
        // and the left half keeps its lower quarter.
        if (image.FillAmount() < from + 0.5f) painter.ClipToSide(rect.Center(), -clockwiseAt(image.FillAmount()));
        PaintWhole(painter, image, rect, alpha);
    }
}

}  // namespace

void PaintImage(Painter& painter, const UIImage& image, float alpha) {
    // A border has its own colour, so an image with a clear fill may still have something to
    // paint.
    const bool hasBorder = !image.m_Sprite && image.m_Shape && image.m_Shape->borderWidth > 0;
    if ((image.m_Color.a <= 0 && !hasBorder) || image.FillAmount() == 0) return;
    // Asked first, because even measuring a sprite reads its file.
    if (image.m_Sprite && !painter.IsVisible(image.GetRect().LocalRect())) return;

    const Rect rect = ShownRect(image);
    if (image.FillAmount() == 1) return PaintWhole(painter, image, rect, alpha);
    if (image.m_FillMethod == FillMethod::Radial) return PaintRadialFill(painter, image, rect, alpha);
    PaintLinearFill(painter, image, rect, alpha);
}

bool MaskByImage(Painter& painter, const UIImage& image) {
    // Tested before ShownRect, which may have to measure the sprite.
    if (!painter.IsVisible(image.GetRect().LocalRect())) return false;
    const Rect rect = ShownRect(image);
    if (image.m_Sprite) {
        const auto region = painter.Find(*image.m_Sprite, rect.Size());
        if (!region) return false;
        painter.MaskByPicture(rect, region->uv);
    } else if (image.m_Shape) {
        painter.MaskByShape(rect, *image.m_Shape);
    } else {
        painter.ClipTo(rect);
    }
    return true;
}

}  // namespace mg
