/*
 * Turns a glyph's outline into a grid of bytes that tell how far each texel lies from the edge and
 * on which side. FreeType walks the outline and calls back into a Pen, which gathers straight
 * segments. One pass over them gives unsigned distances, another the winding number, and
 * MakeDistanceField joins the two. Both passes expect segments already shifted so that texel
 * centres fall on whole numbers.
 */
#include "engine/text/DistanceField.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>

namespace mg {
namespace {

// How far, in texels, a straight piece may stray from its curve.
constexpr float kFlatness = 0.03f;

struct Segment {
    Vec2 from, to;
};

// Collects an outline as straight segments, in texels.
struct Pen {
    static Pen& Of(void* user) { return *static_cast<Pen*>(user); }
    Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    void LineTo(Vec2 to) {
        // A segment of no length would make SquaredDistances divide by zero.
        if (to != at) segments.push_back({at, to});
        at = to;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = at;
        // The second differences of the control points bound how far the curve leaves its chords,
        // and that error falls with the square of the number of pieces. A bend of 1.1 texels gives
        // 0.75 * 1.1 / 0.03 = 27.5, whose root 5.24 rounds up to 6 pieces.
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        const int pieces = std::max(1, CeilToInt(std::sqrt(0.75f * bend / kFlatness)));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / pieces, u = 1 - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
        // The end point is used as given, not computed at t = 1, so that neighbouring curves meet
        // exactly and contours stay closed.
        LineTo(d);
    }

    float scale;
    Vec2 at{0};
    std::vector<Segment> segments;
};

std::vector<Segment> Flatten(GlyphId glyph, int texelsPerEm) {
    using Point = const FT_Vector*;
    static constexpr FT_Outline_Funcs kSteps{.move_to =
                                                 [](Point to, void* user) {
                                                     Pen& pen = Pen::Of(user);
                                                     pen.at = pen.Scaled(to);
                                                     return 0;
                                                 },
                                             .line_to =
                                                 [](Point to, void* user) {
                                                     Pen& pen = Pen::Of(user);
                                                     pen.LineTo(pen.Scaled(to));
                                                     return 0;
                                                 },
                                             .conic_to =
                                                 [](Point control, Point to, void* user) {
                                                     Pen& pen = Pen::Of(user);
                                                     const Vec2 middle = pen.Scaled(control), end = pen.Scaled(to);
                                                     // A quadratic curve is the cubic whose control
                                                     // points lie two thirds of the way from its ends to
                                                     // its middle point: ends 0 and 6 with middle 3 give
                                                     // 2 and 4.
                                                     pen.CurveTo(Lerp(middle, pen.at, 1 / 3.f),
                                                                 Lerp(middle, end, 1 / 3.f), end);
                                                     return 0;
                                                 },
                                             .cubic_to =
                                                 [](Point first, Point second, Point to, void* user) {
                                                     Pen& pen = Pen::Of(user);
                                                     pen.CurveTo(pen.Scaled(first), pen.Scaled(second), pen.Scaled(to));
                                                     return 0;
                                                 }};

    const FT_Face face = Fonts::ForOutlines(glyph.font);
    // Unscaled points come in font units, so one factor takes them to texels: 48 texels over 1000
    // units is 0.048. A glyph that fails to load counts as one without ink.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};
    Pen pen{static_cast<float>(texelsPerEm) / face->units_per_EM};
    FT_Outline_Decompose(&face->glyph->outline, &kSteps, &pen);
    return std::move(pen.segments);
}

// Each segment visits only the texels within its reach. Texel centres are at whole coordinates.
std::vector<float> SquaredDistances(const std::vector<Segment>& segments, Int2 size, float reach) {
    // Texels that no segment reaches keep this value, which ends up as 0 or 255.
    std::vector<float> nearest(size.x * size.y, reach * reach);
    for (const auto& [from, to] : segments) {
        const Int2 low = glm::max(Int2(glm::ceil(glm::min(from, to) - reach)), 0);
        const Int2 high = glm::min(Int2(glm::max(from, to) + reach), size - 1);
        const Vec2 along = to - from;
        const Vec2 projector = along / glm::dot(along, along);
        for (int y = low.y; y <= high.y; ++y) {
            float* row = &nearest[y * size.x];
            for (int x = low.x; x <= high.x; ++x) {
                const float dx = x - from.x, dy = y - from.y;
                // The nearest point is held to the segment's ends. From (0, 0) to (4, 0), the
                // texel (6, 3) gets t = 1.5, cut to 1, and a squared distance of 4 + 9 = 13.
                const float t = Clamp01(dx * projector.x + dy * projector.y);
                const float ex = dx - t * along.x, ey = dy - t * along.y;
                row[x] = std::min(row[x], ex * ex + ey * ey);
            }
        }
    }
    return nearest;
}

// How the winding number changes on entering each texel from the left.
std::vector<int> WindingSteps(const std::vector<Segment>& segments, Int2 size) {
    std::vector<int> steps(size.x * size.y);
    for (const auto& [from, to] : segments) {
        // The upper end is left out, so a corner between two rising segments counts once: 1 to 3
        // covers rows 1 and 2, and the next segment takes row 3. A horizontal segment covers no
        // row, so the division below never meets a zero height.
        for (int y = CeilToInt(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            // A crossing at 2.3 first counts at column 3. The margin round the ink keeps the index
            // within the row.
            steps[y * size.x + CeilToInt(x)] += to.y > from.y ? 1 : -1;
        }
    }
    return steps;
}

}  // namespace

DistanceField MakeDistanceField(GlyphId glyph, int texelsPerEm, int spread) {
    std::vector<Segment> segments = Flatten(glyph, texelsPerEm);
    if (segments.empty()) return {};

    Rect ink{segments.front().from, segments.front().from};
    for (const Segment& segment : segments) ink = {glm::min(ink.min, segment.to), glm::max(ink.max, segment.to)};
    // Ink from 2.3 to 7.6 with a spread of 10 gives a corner at -8 and a size of 26.
    DistanceField field{.corner = Int2(glm::floor(ink.min)) - spread};
    field.size = Int2(glm::ceil(ink.max)) + spread - field.corner;
    const Vec2 firstCentre = Vec2(field.corner) + 0.5f;
    for (Segment& segment : segments) segment = {segment.from - firstCentre, segment.to - firstCentre};

    const std::vector<float> distances = SquaredDistances(segments, field.size, spread);
    const std::vector<int> steps = WindingSteps(segments, field.size);
    field.values.resize(distances.size());
    // Contours are closed, so the winding number is back at 0 at the end of every row.
    int winding = 0;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        winding += steps[i];
        // Any winding other than 0 is inside, so overlapping contours stay solid and their
        // direction does not matter.
        const float inward = std::sqrt(distances[i]) / spread * (winding != 0 ? 1 : -1);
        // The outline itself becomes 128; with a spread of 10, 5 texels inside give 191 and 5
        // outside give 64.
        field.values[i] = static_cast<std::uint8_t>((inward + 1) * 127.5f + 0.5f);
    }
    return field;
}

}  // namespace mg
