#pragma once

// The built-in player. It finishes the tutorial, stays for twenty minutes, and then looks in four times a day for a few
// minutes. It reads the game's state to decide, but acts only through the pointer.

#include "drive/player/Diary.h"

namespace mg::drive {

class Driver;

// Plays until the main counter has the level, and ends on the shop floor. Throws a DriveError when it is stuck.
Diary PlayToLevel(Driver& driver, int level);

}  // namespace mg::drive
