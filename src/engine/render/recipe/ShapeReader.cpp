/*
 * Finds the line's verb in a table, checks its count of sizes, builds the faces and then bends
 * them by `taper` and `lean`. The table's makers read sizes by index, so they depend on that check
 * having passed.
 */
#include "engine/render/recipe/ShapeReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace mg::recipe {
namespace {

// Still a limit: 100 points of a lathe fit, 101 do not.
constexpr std::size_t kAnyCount = 200;

// `usual` is the verb's own count, used where the line has no `sides`.
int Sides(const Line& line, int usual) {
    const int sides = ToInt(line.Number("sides", usual));
    if (sides < 3) line.Fail("a shape has at least 3 sides");
    return sides;
}

// Sizes that are left out equal the first.
Vec3 Size(const Line& line) {
    // `ball 2 1` gives (2, 1, 2). Needs one to three sizes, which the limits in the table ensure.
    Vec3 size(line.sizes[0]);
    for (std::size_t i = 1; i < line.sizes.size(); ++i) size[i] = line.sizes[i];
    return size;
}

// `first` skips sizes that are not part of a pair, such as a prism's depth. It must not exceed the
// count of sizes, or the unsigned difference wraps round.
std::vector<Vec2> Pairs(const Line& line, std::size_t first) {
    if ((line.sizes.size() - first) % 2) line.Fail("expected pairs of numbers");
    std::vector<Vec2> pairs;
    for (std::size_t i = first; i < line.sizes.size(); i += 2) pairs.emplace_back(line.sizes[i], line.sizes[i + 1]);
    return pairs;
}

// A top diameter of 0 brings the upper corners together in one point, and the sides become
// triangles.
Shape Cylinder(float diameter, float topDiameter, float height, int sides) {
    return Lathe(std::array{Vec2(diameter, 0), Vec2(topDiameter, height)}, sides);
}

// Centred on the origin in x and y. Without depth, Prism makes just the side that looks to -z.
Shape Panel(Vec2 size) {
    const Vec2 half = size / 2.f;
    return Prism({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0);
}

// Lays a flat shape on its back, its top towards +z.
Shape FacingUp(Shape shape) {
    for (Face& face : shape) {
        // The corners keep their order, so a face that looked to -z now looks to +y.
        for (Vec3& corner : face.corners) corner = {corner.x, 0, corner.y};
    }
    return shape;
}

Shape Wedge(Vec3 size) {
    Shape shape = Box(size, 0);
    // Scales the top to nothing in z and shifts it back: with a depth of 2, top corners at z -1
    // and 1 both land on 1. That leaves an upright back and a slope rising from the front.
    Taper(shape, {1, 0}, {0, size.z / 2});
    return shape;
}

// One verb's limits and maker. Since `make` is a plain function pointer, the lambdas below cannot
// capture anything.
struct Kind {
    std::string_view verb;
    std::size_t fewestSizes, mostSizes;
    bool isRound;
    Shape (*make)(const Line&);
};

// The least counts follow from the makers: two points are 4 sizes for a lathe, and a depth with
// three points is 7 for a prism. A rod reads its first and last size, so a single one gives it
// equal ends; its height of 1 is what `to` stretches.
constexpr Kind kKinds[] = {
    {"box", 1, 3, false, [](const Line& l) { return Box(Size(l), l.Number("bevel", 0)); }},
    {"wedge", 3, 3, false, [](const Line& l) { return Wedge(Size(l)); }},
    {"cylinder", 2, 2, true, [](const Line& l) { return Cylinder(l.sizes[0], l.sizes[0], l.sizes[1], Sides(l, 8)); }},
    {"cone", 2, 2, true, [](const Line& l) { return Cylinder(l.sizes[0], 0, l.sizes[1], Sides(l, 6)); }},
    {"rod", 1, 2, true, [](const Line& l) { return Cylinder(l.sizes.front(), l.sizes.back(), 1, Sides(l, 4)); }},
    {"lathe", 4, kAnyCount, true, [](const Line& l) { return Lathe(Pairs(l, 0), Sides(l, 8)); }},
    {"ball", 1, 3, true, [](const Line& l) { return Ball(Size(l), Sides(l, 6)); }},
    {"dome", 2, 3, true, [](const Line& l) { return Dome(Size(l), Sides(l, 8)); }},
    {"hoop", 2, 2, true, [](const Line& l) { return Hoop(l.sizes[0], l.sizes[1], Sides(l, 8)); }},
    {"prism", 7, kAnyCount, false, [](const Line& l) { return Prism(Pairs(l, 1), l.sizes[0]); }},
    {"star", 2, 2, false, [](const Line& l) { return Prism(Star(l.sizes[0], Sides(l, 5)), l.sizes[1]); }},
    {"panel", 1, 2, false, [](const Line& l) { return Panel(Size(l)); }},
    {"disc", 1, 2, false, [](const Line& l) { return Prism(Ellipse(Size(l), Sides(l, 8)), 0); }},
    {"tile", 1, 2, false, [](const Line& l) { return FacingUp(Panel(Size(l))); }},
    {"spot", 1, 2, false, [](const Line& l) { return FacingUp(Prism(Ellipse(Size(l), Sides(l, 8)), 0)); }},
};

}  // namespace

ReadShape ShapeOf(const Line& line) {
    const auto* kind = std::ranges::find(kKinds, line.verb, &Kind::verb);
    if (kind == std::end(kKinds)) line.Fail(fmt::format("unknown verb \"{}\"", line.verb));
    if (line.sizes.size() < kind->fewestSizes || line.sizes.size() > kind->mostSizes) {
        line.Fail(fmt::format("wrong count of sizes for \"{}\"", line.verb));
    }

    Shape faces = kind->make(line);
    const Option* taper = line.Find("taper");
    const Option* lean = line.Find("lean");
    if (taper || lean) {
        // With one number, front() and back() are the same, so x and z taper alike. Whichever
        // option is missing gets a value that changes nothing.
        Taper(faces, taper ? Vec2(taper->numbers.front(), taper->numbers.back()) : Vec2(1),
              lean ? Vec2(lean->numbers[0], lean->numbers[1]) : Vec2(0));
    }
    // `faceted` turns off smooth shading for round verbs and makes no difference to the others.
    return {std::move(faces), kind->isRound && !line.Find("faceted")};
}

}  // namespace mg::recipe
