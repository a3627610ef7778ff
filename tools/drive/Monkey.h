#pragma once

namespace mg::drive {

class Driver;

// Random taps, drags, pinches and keys for this long. It never presses a button whose node's name begins with
// "ConfirmQuit" or "ConfirmDelete". Throws a DriveError as soon as a balance or a count is negative, or the player's
// state could not be saved.
void RunMonkey(Driver& driver, float seconds);

}  // namespace mg::drive
