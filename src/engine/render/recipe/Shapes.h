#pragma once

// The solids and flat shapes that recipes are composed of. Solids stand on the origin, except the ball, which is
// centred on it. Outlines lie in the x-y plane and face -z.

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace mg::recipe {

// Flat and convex; its corners are in the order of a Mesh's triangles.
struct Face {
    std::vector<Vec3> corners;
    bool isTop = false;

    // Points out of the front; its length is twice the area.
    Vec3 AreaNormal() const;
};
using Shape = std::vector<Face>;

Shape Box(Vec3 size, float bevel);
// Spins a profile of (diameter, height) points, listed upwards, about the y axis, and closes both ends.
Shape Lathe(std::span<const Vec2> profile, int sides);
Shape Ball(Vec3 size, int sides);
Shape Dome(Vec3 size, int sides);
// A hoop about the z axis.
Shape Hoop(float diameter, float thickness, int sides);
// An outline that does not cross itself, given a depth about z = 0. Without depth it is only its front.
Shape Prism(std::vector<Vec2> outline, float depth);

std::vector<Vec2> Ellipse(Vec2 size, int sides);
std::vector<Vec2> Star(float diameter, int points);

// Leaves the lowest corners where they are, scales and shifts the highest in x and z, and those between in proportion.
void Taper(Shape& shape, Vec2 topScale, Vec2 topShift);

}  // namespace mg::recipe
