#pragma once

#include "engine/storage/Bitmap.h"

namespace mg {

struct Model;

// A square three-quarter view of the model's front, tightly framed and thinly outlined, on a clear ground. Drawn on
// the CPU, so it needs no context and can be asked for in the middle of a frame.
Bitmap DrawModelIcon(const Model& model, int side);

}  // namespace mg
