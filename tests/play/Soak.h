#pragma once

#include <cstdlib>

namespace mg {

// scripts/soak asks for the full length of a trial.
inline int TrialLength(int brief, int full) { return std::getenv("MARROWGATE_SOAK") ? full : brief; }

}  // namespace mg
