#pragma once

// Turns a recipe's line into the shape that its verb names.

#include "engine/render/recipe/Line.h"
#include "engine/render/recipe/Shapes.h"

namespace mg::recipe {

struct ReadShape {
    Shape faces;
    // Shaded as a curved surface, not face by face.
    bool isRound = false;
};

// Throws a ContentError for an unknown verb or the wrong count of sizes.
ReadShape ShapeOf(const Line& line);

}  // namespace mg::recipe
