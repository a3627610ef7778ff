#pragma once

namespace mg {

class Node;

// Adds the managers of the core layer, each on a node of its own, in the order in which they must come up.
void AddCoreManagers(Node& root);

}  // namespace mg
