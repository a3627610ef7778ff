#pragma once

// What the built-in player spends on. It is no optimiser: it buys everything new that a level brings, raises the main
// counter as soon as it can, and in between takes the upgrades that are cheap beside the counter's price.

#include <functional>
#include <optional>
#include <string>

namespace mg::drive {

class Hands;

struct Purchase {
    std::string name;
    std::function<void(Hands&)> errand;
};

// None while the player is saving up, or waiting for a builder. `coins` is what it may spend.
std::optional<Purchase> ChoosePurchase(double coins);

}  // namespace mg::drive
