#pragma once

namespace mg {

class Node;

// Adds the managers of the online layer, and has them play the roles that the core's ports ask for.
void AddOnlineManagers(Node& root);

}  // namespace mg
