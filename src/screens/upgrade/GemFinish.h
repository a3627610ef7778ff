#pragma once

// Paying gems to end a timer: a build, an upgrade, a delivery or a research.

#include <functional>

namespace mg {

class Component;

// What the player is asked for a finish that is worth `gems`: during the tutorial a short wait is free.
int GemFinishPrice(int gems);

// Asks the server, and on approval takes the gems and runs `onPaid`; otherwise nothing happens. The job may have ended
// by itself in the meantime, so `onPaid` checks that it is still the same one.
void SpendGems(const Component& owner, int gems, std::function<void()> onPaid);

}  // namespace mg
