#pragma once

// Paying gems to end a timer: a build, an upgrade, a delivery or a research.

#include <functional>

#include "online/backend/CallJournal.h"

namespace mg {

class Component;

// What the player is asked for a finish that is worth `gems`: during the tutorial a short wait is free.
int GemFinishPrice(int gems);

// Asks the server. On approval the journal applies `effect`, which takes the gems, and then `onPaid` shows it while
// `owner` is still there; otherwise nothing happens.
void SpendGems(const Component& owner, int gems, PaidEffect effect, std::function<void()> onPaid);

}  // namespace mg
