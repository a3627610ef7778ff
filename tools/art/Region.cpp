/*
 * Does the geometry of areas with the Clipper library, on a grid of hundredths of a unit. Points
 * are rounded to that grid on the way in and divided back on the way out. The paths of a region
 * keep holes running against their outsides, and Area, the non-zero fill rule and the SVG output
 * all rely on that.
 */
#include "art/Region.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <iterator>

namespace mg::art {
namespace {

// The clipping library works on whole numbers.
constexpr double kStepsPerUnit = 100;
// In grid steps, as Clipper wants it: 0.15 of a unit is 15 steps.
constexpr double kArcTolerance = 0.15 * kStepsPerUnit;

ClipperLib::IntPoint ToGrid(Point p) { return {std::llround(p.x * kStepsPerUnit), std::llround(p.y * kStepsPerUnit)}; }
Point FromGrid(ClipperLib::IntPoint p) { return Point(p.X, p.Y) / kStepsPerUnit; }

}  // namespace

// Clockwise because y points down: 90 degrees takes 1,0 to 0,1.
Transform Transform::Turn(double clockwiseDegrees) {
    const double angle = glm::radians(clockwiseDegrees);
    return {{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
}

// The right-hand transform acts first. Axes are directions, so the origin that applying the
// transform adds is taken off again; only the origin itself keeps it.
Transform Transform::operator*(const Transform& first) const {
    return {(*this)(first.xAxis) - origin, (*this)(first.yAxis) - origin, (*this)(first.origin)};
}

Region::Region(const std::vector<Contour>& contours) {
    ClipperLib::Paths paths;
    for (const Contour& contour : contours) {
        ClipperLib::Path& path = paths.emplace_back();
        for (Point p : contour) path.push_back(ToGrid(p));
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    // The union merges contours that overlap. One that lies inside another and runs the opposite
    // way becomes a hole.
    clipper.Execute(ClipperLib::ctUnion, m_Paths, ClipperLib::pftNonZero);
}

Region Region::UnionOf(const std::vector<const Region*>& regions) {
    ClipperLib::Clipper clipper;
    for (const Region* region : regions) clipper.AddPaths(region->m_Paths, ClipperLib::ptSubject, true);
    Region result;
    clipper.Execute(ClipperLib::ctUnion, result.m_Paths, ClipperLib::pftNonZero);
    return result;
}

Region Region::Combine(ClipperLib::ClipType operation, const Region& other) const {
    ClipperLib::Clipper clipper;
    // This region is the subject and the other the clip, which decides what a difference takes
    // away from what.
    clipper.AddPaths(m_Paths, ClipperLib::ptSubject, true);
    clipper.AddPaths(other.m_Paths, ClipperLib::ptClip, true);
    Region result;
    clipper.Execute(operation, result.m_Paths, ClipperLib::pftNonZero);
    return result;
}

Region Region::Transformed(const Transform& transform) const {
    Region result = *this;
    for (ClipperLib::Path& path : result.m_Paths) {
        // Each call rounds to the grid again, so enlarging a region also enlarges its earlier
        // rounding.
        for (ClipperLib::IntPoint& p : path) p = ToGrid(transform(FromGrid(p)));
    }
    // Holes are told from outsides by their direction, which a mirror would swap.
    const bool mirrors = transform.xAxis.x * transform.yAxis.y < transform.xAxis.y * transform.yAxis.x;
    if (mirrors) ClipperLib::ReversePaths(result.m_Paths);
    return result;
}

// A negative distance shrinks the region and may leave nothing of it.
Region Region::Grown(double distance) const {
    ClipperLib::ClipperOffset offset(2, kArcTolerance);
    offset.AddPaths(m_Paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Region result;
    offset.Execute(result.m_Paths, distance * kStepsPerUnit);
    ClipperLib::CleanPolygons(result.m_Paths, kArcTolerance / 2);
    // Cleaning can reduce a tiny path to no points, and GetBounds reads the first point of the
    // first path.
    std::erase_if(result.m_Paths, [](const ClipperLib::Path& path) { return path.empty(); });
    return result;
}

Bounds Region::GetBounds() const {
    if (IsEmpty()) return {};
    // Starts from a real point; starting from zero would draw the origin into the bounds.
    Bounds bounds{FromGrid(m_Paths[0][0]), FromGrid(m_Paths[0][0])};
    for (const ClipperLib::Path& path : m_Paths) {
        for (ClipperLib::IntPoint p : path)
            bounds = {glm::min(bounds.min, FromGrid(p)), glm::max(bounds.max, FromGrid(p))};
    }
    return bounds;
}

double Region::Area() const {
    double area = 0;
    // Holes have negative area, so the sum takes them off.
    for (const ClipperLib::Path& path : m_Paths) area += ClipperLib::Area(path);
    return area / (kStepsPerUnit * kStepsPerUnit);
}

double Region::Thickness() const {
    double perimeter = 0;
    for (const ClipperLib::Path& path : m_Paths) {
        for (size_t i = 0; i < path.size(); ++i) {
            perimeter += glm::distance(FromGrid(path[i]), FromGrid(path[(i + 1) % path.size()]));
        }
    }
    // A disc of radius 10 gives 10, and a strip of 100 by 4 gives 800 / 208, about 3.8. A hole
    // lowers the area and adds to the perimeter, so a ring counts as thin.
    return perimeter > 0 ? 2 * Area() / perimeter : 0;
}

std::string Region::ToSvgPath() const {
    std::string text;
    for (const ClipperLib::Path& path : m_Paths) {
        char lead = 'M';
        for (ClipperLib::IntPoint p : path) {
            // Hundredths written with an exponent print several times faster than fractions.
            fmt::format_to(std::back_inserter(text), "{}{}e-2 {}e-2", lead, p.X, p.Y);
            // After the point that follows 'M', SVG reads further pairs as lines, so a space is
            // enough. The point 1.25,3 is written "125e-2 300e-2".
            lead = ' ';
        }
        text += 'Z';
    }
    return text;
}

}  // namespace mg::art
