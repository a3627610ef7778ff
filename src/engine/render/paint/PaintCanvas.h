#pragma once

#include "engine/render/paint/Painter.h"

namespace mg {

class Canvas;

// Paints everything on a canvas, parents before their children. `toClip` starts from the space of the canvas's node.
void PaintCanvas(Painter& painter, const Canvas& canvas, const Mat4& toClip);

}  // namespace mg
