/*
 * Builds shapes as lists of faces in two ways: by joining rings of corners into a skin, or by
 * cutting a flat outline into triangles. Corners are ordered so that the cross product of a face's
 * edges points outwards, and whatever makes or reorders faces has to keep to that. New faces go
 * through AddFace, which lets the makers emit collapsed ones freely.
 */
#include "engine/render/recipe/Shapes.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Mesh.h"

namespace mg::recipe {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The inner corners of a star lie at this share of its outer radius.
constexpr float kStarWaist = 0.48f;

using Ring = std::vector<Vec3>;

// Drops repeated corners, which is how a band that ends in a point becomes triangles.
void AddFace(Shape& shape, Ring corners, bool isTop = false) {
    // Removes equal neighbours; the next line does so for the last and the first corner. The
    // comparison is exact, so corners meant to meet must be computed to the same value.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3) shape.push_back({std::move(corners), isTop});
}

// Joins each ring to the next. Rings are listed upwards and run from +x towards +z.
Shape Skin(const std::vector<Ring>& rings) {
    Shape shape;
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& low = rings[level];
        const Ring& high = rings[level + 1];
        for (std::size_t i = 0; i < low.size(); ++i) {
            // The last corner joins up with the first. Both rings need the same count of corners,
            // as `i` and `next` index the two alike.
            const std::size_t next = (i + 1) % low.size();
            AddFace(shape, {low[i], high[i], high[next], low[next]});
        }
    }
    return shape;
}

Shape ClosedSkin(const std::vector<Ring>& rings) {
    Shape shape = Skin(rings);
    // A ring's own order faces down, so it suits the bottom; the top is reversed to face up. An
    // end that is a single point yields no face.
    AddFace(shape, rings.front());
    AddFace(shape, {rings.back().rbegin(), rings.back().rend()}, true);
    return shape;
}

// A rectangle with its corners cut off.
Ring Oblong(float x, float y, float z, float cut) {
    // Always eight corners, so that rings with different cuts can be joined. With a cut of 0 they
    // coincide in pairs, and AddFace reduces them to a plain rectangle.
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

// The direction of a regular polygon's corner, turned so that a side, not a corner, lies at the bottom.
Vec2 Spoke(int corner, int sides) {
    // With 4 sides, corner 0 lies 45 degrees from straight down, towards +x, and the rest follow
    // anticlockwise.
    const float angle = (2 * corner + 1) * kPi / sides;
    return {std::sin(angle), -std::cos(angle)};
}

// The part of a ball above the latitude `from`.
Shape Cap(Vec3 size, int sides, float from, int bands) {
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        // Steps evenly from `from` up to the pole. The profile is that of a ball of diameter 1,
        // which `size` stretches afterwards.
        const float latitude = from + (kPi / 2 - from) * band / bands;
        // The cosine of a rounded half pi is not exactly 0. Setting it to 0 makes the pole's
        // corners equal, so that they merge.
        const bool isPole = band == bands || latitude <= -kPi / 2;
        profile.emplace_back(isPole ? 0 : std::cos(latitude), std::sin(latitude) / 2);
    }
    Shape shape = Lathe(profile, sides);
    for (Face& face : shape) {
        for (Vec3& corner : face.corners) corner *= size;
    }
    return shape;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The corner `b` must turn left, and no other point of the outline may lie in the triangle or on
// its edge. Points equal to one of the three corners are passed over.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        if (IsEar(outline, a, b, c)) {
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + i);
            // Starts again, since a cut can turn an earlier corner into an ear. Each cut shortens
            // the outline, and a round without an ear ends the loop, so it always finishes.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace

// For a flat face the length is twice its area, and it is zero for a face that has collapsed to a
// line.
Vec3 Face::AreaNormal() const {
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

Shape Box(Vec3 size, float bevel) {
    const float x = size.x / 2, z = size.z / 2;
    std::vector<Ring> rings{Oblong(x, 0, z, bevel)};
    // Ends the upright walls below the top, from where they slant inwards: with a height of 2 and
    // a bevel of .2 they stop at 1.8. The bottom edge stays sharp.
    if (bevel > 0) rings.push_back(Oblong(x, size.y - bevel, z, bevel));
    rings.push_back(Oblong(x - bevel, size.y, z - bevel, 0));
    return ClosedSkin(rings);
}

// Each point is a diameter and a height, listed from the bottom up; the other way round, the faces
// would look inwards.
Shape Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 corner : Ellipse(Vec2(point.x), sides)) ring.emplace_back(corner.x, point.y, corner.y);
    }
    return ClosedSkin(rings);
}

// Centred on the origin, unlike a dome, which stands on it. Six sides give 4 bands.
Shape Ball(Vec3 size, int sides) { return Cap(size, sides, -kPi / 2, sides / 2 + 1); }

// Half a ball reaches only half its height, so y is doubled to make size.y the dome's full height.
Shape Dome(Vec3 size, int sides) { return Cap(size * Vec3(1, 2, 1), sides, 0, sides / 4 + 1); }

Shape Hoop(float diameter, float thickness, int sides) {
    const float radius = (diameter - thickness) / 2, half = thickness / 2;
    std::vector<Ring> rings;
    for (int side = 0; side <= sides; ++side) {
        // The last ring repeats the first, and the remainder makes it exactly equal. The loop
        // closes on itself, so it needs no end faces.
        const Vec3 out(Spoke(side % sides, sides), 0), back(0, 0, half);
        // The tube has four corners. A diameter of 2 and a thickness of .2 put the outer one at 1
        // and the inner one at .8.
        rings.push_back({out * (radius + half), out * radius + back, out * (radius - half), out * radius - back});
    }
    return Skin(rings);
}

Shape Prism(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // A negative area means that the outline runs clockwise, while the triangulation and the walls
    // need it anticlockwise.
    if (area < 0) std::ranges::reverse(outline);

    const float back = depth / 2, front = -back;
    Shape shape;
    if (depth > 0) {
        std::vector<Ring> rings(2);
        for (const Vec2 point : outline) {
            rings[0].emplace_back(point, back);
            rings[1].emplace_back(point, front);
        }
        shape = Skin(rings);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // Reversed to look to -z; the back keeps the outline's order and looks to +z. Without
        // depth there is just this one side.
        AddFace(shape, {{c, front}, {b, front}, {a, front}});
        if (depth > 0) AddFace(shape, {{a, back}, {b, back}, {c, back}});
    }
    return shape;
}

std::vector<Vec2> Ellipse(Vec2 size, int sides) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < sides; ++corner) outline.push_back(Spoke(corner, sides) * size / 2.f);
    return outline;
}

std::vector<Vec2> Star(float diameter, int points) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Even corners are the points, the first straight up, and odd ones the waist. The outline
        // runs clockwise, which Prism turns round.
        const float angle = corner * kPi / points, radius = diameter / 2 * (corner % 2 ? kStarWaist : 1);
        outline.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius);
    }
    return outline;
}

void Taper(Shape& shape, Vec2 topScale, Vec2 topShift) {
    // Measured before any corner moves, so that all faces are bent by the same heights.
    Bounds bounds;
    for (const Face& face : shape) {
        for (const Vec3 corner : face.corners) bounds.Include(corner);
    }
    Shape tapered;
    for (Face& face : shape) {
        for (Vec3& corner : face.corners) {
            const float height = Clamp01((corner.y - bounds.min.y) / bounds.Size().y);
            // Scales about the y axis, then shifts, both in proportion to height: with a top scale
            // of .5, corners halfway up are scaled by .75. The second component of each Vec2 is
            // for z.
            const Vec2 moved = Vec2(corner.x, corner.z) * Lerp(Vec2(1), topScale, height) + topShift * height;
            corner = {moved.x, corner.y, moved.y};
        }
        // Passed through AddFace again because a scale of 0 can merge corners, as in a wedge,
        // whose top face vanishes.
        AddFace(tapered, std::move(face.corners), face.isTop);
    }
    shape = std::move(tapered);
}

}  // namespace mg::recipe
