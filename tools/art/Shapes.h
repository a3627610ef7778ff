// The built-in shapes of the recipe notation: ball, box, blob, limb and the rest.
#pragma once

#include <optional>

#include "art/Library.h"

namespace mg::art {

// The area that the statement describes, or nothing when its name is not a built-in shape.
std::optional<Region> MakeShape(const Statement& statement);

Contour Ellipse(Point centre, Point radii);

}  // namespace mg::art
