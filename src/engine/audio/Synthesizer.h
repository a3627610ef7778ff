#pragma once

// Turns a recipe into samples.

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace mg {

// Left and right in turn, at Audio::kSampleRate. The same recipe always gives the same sound. Safe on any thread.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace mg
