#pragma once

// Images of the interface, in the painter's current space.

#include "engine/render/paint/Painter.h"

namespace mg {

void PaintImage(Painter& painter, const UIImage& image, float alpha);
// Lets the painter paint only through the image's alpha. False when nothing can show through.
bool MaskByImage(Painter& painter, const UIImage& image);

}  // namespace mg
