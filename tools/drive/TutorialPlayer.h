#pragma once

// A newcomer who does just as the guide says, and presses only what the tutorial's hand is on.

#include "drive/Driver.h"

namespace mg::drive {

// Plays until the step changes. Throws a DriveError when it does not.
void PlayTutorialStep(Driver& driver);
// From wherever the player is, also from the loading screen, to the end.
void PlayTutorial(Driver& driver);

}  // namespace mg::drive
