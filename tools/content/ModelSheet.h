#pragma once

// A contact sheet of the models' icons, for judging recipes by eye.

#include <span>
#include <string>

#include "engine/storage/Bitmap.h"

namespace mg {

// In rows from the top left. There must be at least one model.
Bitmap DrawModelSheet(std::span<const std::string> models);

}  // namespace mg
