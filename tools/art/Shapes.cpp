/*
 * Turns a named statement and its numbers into a filled Region. MakeShape finds the name in a
 * table, mirrors the numbers if the statement asks for it, checks that there are enough of them
 * and calls the maker. Curved shapes pass through Spline, which samples a curve, and stroked ones
 * go on to Sweep, which gives it width; the others place their points by angle. Makers read
 * numbers by position and rely on the count check.
 */
#include "art/Shapes.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace mg::art {
namespace {

using Numbers = std::vector<Tuple>;
// A place on a curve and the curve's half width there.
using Sample = glm::dvec3;

constexpr int kStepsPerSpan = 7;
constexpr int kStepsPerHalfTurn = 8;
constexpr double kCurveTension = 0.37;

Point Direction(double degrees) { return Transform::Turn(degrees)({0, -1}); }

Sample ToSample(const Tuple& tuple) { return {tuple.xy, tuple.z}; }

// A curve through the points that is smooth everywhere but at those marked as corners.
std::vector<Sample> Spline(const Numbers& points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // The handle runs parallel to the line between the two neighbours, but its length follows the
    // span: neighbours 30 across and 40 down from each other give the direction (0.6, 0.8), and a
    // span of 20 makes the handle 7.4 long. Neighbours in the same place get no handle, which
    // avoids a division by zero.
    const auto handle = [&](int i, double span) {
        const Sample across = ToSample(at(i + 1)) - ToSample(at(i - 1));
        const double length = glm::length(Point(across));
        return at(i).isCorner || length == 0 ? Sample(0) : across / length * span * kCurveTension;
    };

    std::vector<Sample> samples;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const double span = glm::distance(at(i).xy, at(i + 1).xy);
        const Sample a = ToSample(at(i)), d = ToSample(at(i + 1));
        const Sample b = a + handle(i, span), c = d - handle(i + 1, span);
        // A straight span needs only its start point, because the next span or the closing line
        // supplies its end. A curved span of 40 gets 7 + 5 = 12 steps.
        const bool isStraight = count == 2 || (at(i).isCorner && at(i + 1).isCorner);
        const int steps = isStraight ? 1 : kStepsPerSpan + static_cast<int>(span / 8);
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps, u = 1 - t;
            samples.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }
    if (!isClosed) samples.push_back(ToSample(points.back()));
    return samples;
}

// A band of changing width along the samples, with round ends.
Contour Sweep(std::vector<Sample> samples) {
    Contour contour;
    // The first pass follows one side to the last sample and turns round it; after the reversal
    // the second pass does the same for the other side, which closes the outline.
    for (int side = 0; side < 2; ++side) {
        Point outwards{0, 0};
        for (size_t i = 0; i < samples.size(); ++i) {
            const Point along(samples[std::min(i + 1, samples.size() - 1)] - samples[i == 0 ? 0 : i - 1]);
            // Where the neighbours coincide there is no direction to normalise, so the offset of
            // the sample before is kept. A negative half width counts as 0.
            if (along != Point(0)) outwards = glm::normalize(Point(along.y, -along.x)) * std::max(samples[i].z, 0.0);
            contour.push_back(Point(samples[i]) + outwards);
        }
        for (int step = 1; step < kStepsPerHalfTurn; ++step) {
            contour.push_back(Point(samples.back()) + Transform::Turn(180.0 * step / kStepsPerHalfTurn)(outwards));
        }
        std::ranges::reverse(samples);
    }
    return contour;
}

// Sweeps each stretch between corners by itself, so that a corner becomes a round joint.
Region Limb(const Numbers& points) {
    std::vector<Contour> stretches;
    auto start = points.begin();
    for (auto point = start + 1; point != points.end(); ++point) {
        // The last point ends a stretch whether it is marked or not. With a corner at B, the
        // points A, B and C give A-B and B-C, both with a round end at B.
        if (!point->isCorner && point + 1 != points.end()) continue;
        stretches.push_back(Sweep(Spline({start, point + 1}, false)));
        start = point;
    }
    return Region(stretches);
}

Numbers WithCorners(Numbers points) {
    for (Tuple& point : points) point.isCorner = true;
    return points;
}

Region Line(const Numbers& numbers) {
    Numbers points(numbers.begin() + 1, numbers.end());
    for (Tuple& point : points) point.z = numbers[0].xy.x / 2;
    return Limb(points);
}

Region Blob(const Numbers& points) {
    const std::vector<Sample> samples = Spline(points, true);
    return Region({Contour(samples.begin(), samples.end())});
}

Region Ball(const Numbers& numbers) { return Region({Ellipse(numbers[0].xy, numbers[1].xy)}); }

// The width straddles the given radii: radii of 20 with a width of 6 leave the area between 17 and
// 23.
Region Ring(const Numbers& numbers) {
    const double half = numbers[2].xy.x / 2;
    return Region({Ellipse(numbers[0].xy, numbers[1].xy + half)}) -
           Region({Ellipse(numbers[0].xy, numbers[1].xy - half)});
}

Region Box(const Numbers& numbers) {
    const Point half = numbers[1].xy / 2.0;
    // The radius cannot exceed half of either side: a 20 by 8 box with radius 6 gets 4, and its
    // short sides become half circles.
    const double radius = std::min({numbers.size() > 2 ? numbers[2].xy.x : 1.0, half.x, half.y});
    Contour contour;
    double angle = 0;
    for (Point corner : {Point(1, -1), Point(1, 1), Point(-1, 1), Point(-1, -1)}) {
        for (int step = 0; step <= 5; ++step) {
            contour.push_back(numbers[0].xy + corner * (half - radius) + Direction(angle + 18 * step) * radius);
        }
        angle += 90;
    }
    return Region({contour});
}

// Repeats a profile of (share of a turn of the pattern, share of the radius) around the centre.
Region Radial(const Numbers& numbers, const Contour& profile) {
    const int count = static_cast<int>(numbers[2].xy.x);
    Contour contour;
    for (int i = 0; i < count; ++i) {
        // A star of 5 has a tip every 72 degrees and, from the share 0.5, a notch 36 degrees after
        // each tip. The profile's shares must rise, or the outline doubles back.
        for (Point p : profile)
            contour.push_back(numbers[0].xy + Direction(360 * (i + p.x) / count) * p.y * numbers[1].xy);
    }
    return Region({contour});
}

double Depth(const Numbers& numbers, double usual) { return numbers.size() > 3 ? numbers[3].xy.x : usual; }

Region Star(const Numbers& numbers) { return Radial(numbers, {{0, 1}, {0.5, Depth(numbers, 0.5)}}); }

Region Cog(const Numbers& numbers) {
    const double inner = Depth(numbers, 0.78);
    return Radial(numbers, {{-0.17, 1}, {0.17, 1}, {0.3, inner}, {0.7, inner}});
}

Region Puff(const Numbers& numbers) {
    const double inner = Depth(numbers, 0.84);
    Contour profile;
    // The arc runs from share -0.5 at the inner radius over 0 at the full radius; its end at 0.5
    // is left out because the next bump starts there.
    for (int step = 0; step < kStepsPerHalfTurn; ++step) {
        const Point onArc = Direction(180.0 * step / kStepsPerHalfTurn - 90);
        profile.push_back({onArc.x / 2, std::lerp(inner, 1.0, -onArc.y)});
    }
    return Radial(numbers, profile);
}

// Completes the right half of an outline with its mirror image.
Numbers Symmetric(Numbers points) {
    // Going backwards keeps the outline in order: (0, -10), (8, 0), (0, 10) gain only (-8, 0).
    // Points on the axis are their own mirror image and are not repeated.
    for (size_t i = points.size(); i-- > 0;) {
        Tuple mirrored = points[i];
        mirrored.xy.x = -mirrored.xy.x;
        if (mirrored.xy.x != 0) points.push_back(mirrored);
    }
    return points;
}

struct Shape {
    size_t leastNumbers;
    Region (*make)(const Numbers&);
};

const std::map<std::string, Shape> kShapes{
    {"ball", {2, Ball}}, {"glow", {2, Ball}},
    {"ring", {3, Ring}}, {"box", {2, Box}},
    {"blob", {3, Blob}}, {"poly", {3, [](const Numbers& numbers) { return Blob(WithCorners(numbers)); }}},
    {"limb", {2, Limb}}, {"line", {3, Line}},
    {"tube", {3, Line}}, {"rod", {3, [](const Numbers& numbers) { return Line(WithCorners(numbers)); }}},
    {"star", {3, Star}}, {"cog", {3, Cog}},
    {"puff", {3, Puff}},
};

}  // namespace

Contour Ellipse(Point centre, Point radii) {
    const int steps = std::clamp(static_cast<int>(2 * std::max(radii.x, radii.y)) + 14, 16, 56);
    Contour contour;
    for (int step = 0; step < steps; ++step) contour.push_back(centre + Direction(360.0 * step / steps) * radii);
    return contour;
}

std::optional<Region> MakeShape(const Statement& statement) {
    const auto found = kShapes.find(statement.name);
    if (found == kShapes.end()) return std::nullopt;
    // Mirroring comes before the count, so the mirrored points help to reach the minimum.
    const Numbers numbers = statement.isSymmetric ? Symmetric(statement.numbers) : statement.numbers;
    if (numbers.size() < found->second.leastNumbers) {
        throw RecipeError(statement.place, fmt::format("'{}' needs at least {} points or sizes", statement.name,
                                                       found->second.leastNumbers));
    }
    return found->second.make(numbers);
}

}  // namespace mg::art
