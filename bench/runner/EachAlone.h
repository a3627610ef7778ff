#pragma once

// Runs every benchmark in a process of its own, so that its figure does not depend on what ran before it: player state,
// the scene and the generator are process-wide, and a process can run one game. The options are those of any benchmark
// program; a filter picks which of them run.

#include <functional>

namespace mg::bench {

// `beforeExit` runs in each benchmark's process once it has run, while the statics still live.
int RunEachAlone(int argc, char** argv, const std::function<void()>& beforeExit = {});

}  // namespace mg::bench
