#pragma once

// Finds the things in the scene that the tutorial's steps name.

#include <optional>
#include <span>
#include <string>

#include "engine/scene/Node.h"

namespace mg {

struct TutorialTarget {
    Node* node = nullptr;
    // In screen pixels.
    Rect area;
    // On the shop floor or in the street, and not on a screen.
    bool isInShop = false;
};

// The first of the named things that can be seen.
std::optional<TutorialTarget> FindShownTarget(std::span<const std::string> paths);
// Also a hidden one. Throws when the scene has none.
Node& FindSceneObject(const std::string& name);
// The middle of an object or a vehicle, whose own node stands on a corner; any other node as it is.
Node& MiddleOf(Node& thing);

}  // namespace mg
