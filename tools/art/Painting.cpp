/*
 * Turns a composed figure into a list of coloured layers, to be painted in that order.
 * PaintMonster fits the figure to the picture before it works out any outline or shadow, because
 * those sizes are in finished pixels; PaintBackdrop only scales and shifts. The union of the
 * opaque solid parts, called the body, gives the monster its silhouette and bounds the shadows
 * that parts cast on each other. The Painter then goes through the parts from back to front and
 * stacks the layers of each.
 */
#include "art/Painting.h"

#include <algorithm>
#include <span>

#include "art/Shapes.h"

namespace mg::art {
namespace {

// All in pixels of the finished picture.
constexpr double kLargestFigure = 226;
constexpr double kFloatingHeight = 12;
// Used as a radius, so the ellipse is 20 pixels high.
constexpr double kGroundShadowHeight = 10;
constexpr double kOuterOutline = 4.2;
constexpr double kInnerOutline = 2.3;
// This and the next two are compared with Region::Thickness, which for a disc is its radius.
constexpr double kThinnestShaded = 3;
constexpr double kThinnestGlossy = 7;
constexpr double kThickestLit = 42;
constexpr Point kCastShadow{1.5, 5.5};

// The light comes from the upper left; these are shares of a part's thickness.
constexpr Point kShadeDepth{0.2, 0.33};
constexpr Point kGlossDepth{0.13, 0.17};
constexpr double kGlossInset = 0.15;

// Without the flag only glows are left out, so a glow does not shrink the figure but may reach
// past its fitted area.
Region Outside(const Figure& figure, bool onlyOpaqueSolids) {
    std::vector<const Region*> regions;
    for (const Part& part : figure) {
        const bool isOpaqueSolid = part.finish == Finish::Solid && part.opacity == 1;
        if (onlyOpaqueSolids ? isOpaqueSolid : part.finish != Finish::Glow) regions.push_back(&part.region);
    }
    return Region::UnionOf(regions);
}

void Place(Figure& figure, const Transform& transform) {
    for (Part& part : figure) {
        // Root and markings have to move along, since they are intersected with placed regions
        // later.
        part.region = part.region.Transformed(transform);
        part.root = part.root.Transformed(transform);
        for (Patch& marking : part.markings) marking.region = marking.region.Transformed(transform);
    }
}

// Centres the figure, with room for its height above the ground, and scales it to its share of the picture.
Transform Fit(const Bounds& bounds, double share, double lift) {
    const double room = kLargestFigure * share;
    // The lift comes off both the room and the centre. A figure of 100 by 100 with share 1 and
    // lift 12 is scaled by min(2.26, 2.14) and ends at y = 121 + 107 = 228, which is 12 above the
    // 240 it reaches without lift.
    const double scale = std::min(room / bounds.Size().x, (room - lift) / bounds.Size().y);
    return Transform::Move(Point(kPictureSize, kPictureSize - lift - 2) / 2.0) * Transform::Scale(scale, scale) *
           Transform::Move(-bounds.Centre());
}

// A soft ellipse under the lowest third of the figure.
Bounds GroundShadow(const Region& silhouette, double lift) {
    const Bounds all = silhouette.GetBounds();
    const double knee = all.max.y - all.Size().y / 3;
    const Region below({{{all.min.x, knee}, {all.max.x, knee}, all.max, {all.min.x, all.max.y}}});
    const Bounds feet = (silhouette & below).GetBounds();
    const Point centre{feet.Centre().x, all.max.y + lift - 2};
    const double widest = std::min(centre.x, kPictureSize - centre.x);
    // Standing feet 60 wide give 37.2, which is raised to 46. The limit by the nearer side comes
    // last, so the ellipse stays within the picture's width.
    const Point radii{std::min(std::max(feet.Size().x * (lift > 0 ? 0.45 : 0.62), 46.0), widest), kGroundShadowHeight};
    return {centre - radii, centre + radii};
}

Region Gloss(const Region& region, double thickness) {
    const Region inner = region.Grown(-thickness * kGlossInset);
    const Bounds bounds = inner.GetBounds();
    const Region lit({Ellipse(bounds.min + bounds.Size() * Point(0.24, 0.16), bounds.Size() * 0.3)});
    const double rounding = thickness * kGlossDepth.x / 3;
    // Taking away a copy moved to the lower right leaves a rim on the upper left, and the ellipse
    // keeps only a part of that. Shrinking and growing back drops slivers and rounds the corners.
    return ((inner - inner.Moved(kGlossDepth * thickness)) & lit).Grown(-rounding).Grown(rounding);
}

// What shows of the part's own colour around its root.
Region Seam(std::span<const Part> behind, const Part& part) {
    Region seam;
    if (part.root.IsEmpty()) return seam;
    for (const Part& other : behind) {
        if (other.finish != Finish::Solid) continue;
        const Region overlap = other.region & part.root;
        // Later parts cover earlier ones, so an overlap of another colour takes back what a part
        // further behind had added.
        if (!overlap.IsEmpty()) seam = other.colour == part.colour ? seam | overlap : seam - overlap;
    }
    return seam;
}

// Keeps a reference to the body, which must outlive it, and gives up its layers after one Paint.
class Painter {
public:
    explicit Painter(const Region& body) : m_Body(body) {}

    void Add(const Region& region, Tone tone, Colour colour, double opacity = 1) {
        if (!region.IsEmpty()) m_Layers.push_back({region.ToSvgPath(), region.GetBounds(), tone, colour, opacity});
    }

    std::vector<Layer> Paint(const Figure& figure) {
        for (const Part& part : figure) {
            if (part.finish == Finish::Solid) {
                // The span ends just before this part, which works only because the loop variable
                // refers to the figure's own element.
                PaintSolid(part, Seam({figure.data(), &part}, part));
            } else {
                Add(part.region, part.finish == Finish::Glow ? Tone::Glow : Tone::Fill, part.colour, part.opacity);
            }
        }
        return std::move(m_Layers);
    }

private:
    void PaintSolid(const Part& part, const Region& seam) {
        // The cap keeps the light on big parts narrow: a thickness of 80 counts as 42, for a shade
        // 8.4 wide and 13.86 high.
        const double thickness = std::min(part.region.Thickness(), kThickestLit);
        const bool isOpaque = part.opacity == 1;
        // Added before the part's own outline and fill, which cover it where they overlap, and
        // clipped to the body so that it does not fall on the background.
        if (isOpaque && thickness > kThinnestGlossy)
            Add(part.region.Moved(kCastShadow) & m_Body, Tone::CastShadow, kInk);

        const Region outline = part.region.Grown(thickness > kThinnestShaded ? kInnerOutline : kInnerOutline * 0.75);
        // An opaque fill will hide the middle of the outline. A translucent one would let it show
        // through, so there the whole region is cut out.
        Add(outline - (isOpaque ? seam : part.region), Tone::Outline, part.colour);

        Region shade;
        // What the copy moved to the upper left leaves uncovered is the rim on the lower right.
        if (isOpaque && thickness > kThinnestShaded) shade = part.region - part.region.Moved(-kShadeDepth * thickness);
        Add(part.region, Tone::Fill, part.colour, part.opacity);
        Add(shade, Tone::Shade, part.colour);
        for (const Patch& marking : part.markings) {
            Add(marking.region & part.region, Tone::Fill, marking.colour, marking.opacity);
            // The marking's fill has just covered the part's shade, so the shade is laid again in
            // the marking's colour.
            if (!shade.IsEmpty()) Add(marking.region & shade, Tone::Shade, marking.colour, marking.opacity);
        }
        if (thickness > kThinnestGlossy) Add(Gloss(part.region, thickness), Tone::Gloss, part.colour);
    }

    const Region& m_Body;
    std::vector<Layer> m_Layers;
};

}  // namespace

Painting PaintMonster(const Library& library, const Statement& monster) {
    Figure figure = Compose(library, monster);
    const Region extent = Outside(figure, false);
    if (extent.IsEmpty()) throw RecipeError(monster.place, "this monster draws nothing");

    // A heading number of 80 gives the monster 0.8 of the usual room.
    const double share = monster.numbers.empty() ? 1 : monster.numbers[0].xy.x / 100;
    const double lift = monster.floats ? kFloatingHeight : 0;
    Place(figure, Fit(extent.GetBounds(), share, lift));

    const Region body = Outside(figure, true);
    Painting painting{.silhouette = body.Grown(kOuterOutline), .groundShadow = GroundShadow(body, lift)};
    Painter painter(body);
    painter.Add(painting.silhouette, Tone::Outline, kInk);
    painting.layers = painter.Paint(figure);
    return painting;
}

std::vector<Layer> PaintBackdrop(const Library& library, const Statement& piece) {
    Figure figure = Compose(library, piece);
    const double scale = kPictureSize / 100.0;
    // Maps x from -50..50 to 0..256 and y from 0..100 to 0..256.
    Place(figure, Transform::Move({kPictureSize / 2.0, 0}) * Transform::Scale(scale, scale));
    const Region body = Outside(figure, true);
    return Painter(body).Paint(figure);
}

}  // namespace mg::art
