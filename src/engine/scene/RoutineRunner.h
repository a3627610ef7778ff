#pragma once

// The scene's list of started routines.

#include "engine/scene/Routine.h"

namespace mg::RoutineRunner {

// Runs the routine up to its first wait.
RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
// Resumes those whose wait is over, in the order they were started.
void Step();
// Frees those that have ended or lost their component.
void Sweep();

}  // namespace mg::RoutineRunner
