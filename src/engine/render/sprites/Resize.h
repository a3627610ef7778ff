#pragma once

#include "engine/base/Math.h"
#include "engine/storage/Bitmap.h"

namespace mg {

// Each new pixel is the mean of the area that it covers, weighted by alpha so that clear pixels lend no colour.
Bitmap Resize(const Bitmap& source, Int2 size);

}  // namespace mg
