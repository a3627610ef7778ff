#pragma once

#include "engine/base/Math.h"

namespace mg {

// Where a text sits in its rectangle.
enum class TextAlign { Center, Left, Right, Top, TopLeft, TopRight };

// How a text is set. Lengths are in the units of its rectangle.
struct TextFormat {
    float size = 38;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    // At most a sixth of the size; it shrinks with the text.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    // A text that does not fit shrinks to this size first (0 is half the size). Then it wraps even without `wrap`, and
    // only then shrinks further.
    float minSize = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace mg
