// Filled areas of the plane and the operations that outlines, markings and shading are made with.
#pragma once

#include <glm/vec2.hpp>
#include <polyclipping/clipper.hpp>

#include <string>
#include <vector>

namespace mg::art {

using Point = glm::dvec2;
using Contour = std::vector<Point>;

// Scaling, mirroring, turning and moving. `a * b` applies b first.
struct Transform {
    Point xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    static Transform Move(Point by) { return {.origin = by}; }
    static Transform Scale(double x, double y) { return {{x, 0}, {0, y}}; }
    static Transform Turn(double clockwiseDegrees);

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    Transform operator*(const Transform& first) const;
};

struct Bounds {
    Point min{0, 0}, max{0, 0};

    Point Size() const { return max - min; }
    Point Centre() const { return (min + max) / 2.0; }
};

class Region {
public:
    Region() = default;
    // Everything that the contours wind around; they may cross themselves.
    explicit Region(const std::vector<Contour>& contours);

    static Region UnionOf(const std::vector<const Region*>& regions);

    Region operator|(const Region& other) const { return Combine(ClipperLib::ctUnion, other); }
    Region operator&(const Region& other) const { return Combine(ClipperLib::ctIntersection, other); }
    Region operator-(const Region& other) const { return Combine(ClipperLib::ctDifference, other); }

    Region Transformed(const Transform& transform) const;
    Region Moved(Point by) const { return Transformed(Transform::Move(by)); }
    // A negative distance shrinks.
    Region Grown(double distance) const;

    bool IsEmpty() const { return m_Paths.empty(); }
    Bounds GetBounds() const;
    double Area() const;
    // The radius of a disc, the width of a long strip.
    double Thickness() const;
    std::string ToSvgPath() const;

private:
    Region Combine(ClipperLib::ClipType operation, const Region& other) const;

    ClipperLib::Paths m_Paths;
};

}  // namespace mg::art
