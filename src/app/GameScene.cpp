#include "app/GameScene.h"

#include "engine/scene/Node.h"

namespace mg {

void BuildGameScene(Node& root) { root.AddChild("Interface"); }

}  // namespace mg
