#pragma once

// What a player can see and press right now. Points here are picture pixels from the top left.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace mg {
class Node;
}

namespace mg::drive {

struct Target {
    enum class Kind { Text, Name, Point };

    static Target Text(std::string text) { return {Kind::Text, std::move(text)}; }
    // "Popup/Close" is a node named Close somewhere below one named Popup.
    static Target Name(std::string name) { return {Kind::Name, std::move(name)}; }
    static Target At(Vec2 point) { return {Kind::Point, {}, point}; }

    // As a script would write it.
    std::string Describe() const;

    Kind kind;
    std::string text;
    Vec2 point{0};
};

struct ButtonInfo {
    std::string node;
    std::string text;
    Vec2 point;
};

// Between picture pixels and the pointer's pixels, which count from the bottom.
Vec2 Flipped(Vec2 point);

// Where a node of the interface or of the shop shows, if it does.
std::optional<Vec2> Locate(const Node& node);
// Of several matches, one that a press would reach wins, then the frontmost.
std::optional<Vec2> Locate(const Target& target);

// The frontmost node of that name that is switched on, even if it has scrolled out of sight.
const Node* FindActive(std::string_view name);
// The frontmost node of that name that a press would reach.
const Node* FindPressable(std::string_view name);

std::vector<std::string> VisibleTexts();
// Only those that nothing covers.
std::vector<ButtonInfo> PressableButtons();

}  // namespace mg::drive
