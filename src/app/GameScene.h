#pragma once

namespace mg {

class Node;

// The game's one scene: makes the managers, the shop and the screens, and binds the ports between them.
void BuildGameScene(Node& root);

}  // namespace mg
