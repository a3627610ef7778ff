#include "app/GameScene.h"

#include "core/CoreManagers.h"
#include "engine/scene/Node.h"

namespace mg {

void BuildGameScene(Node& root) {
    AddCoreManagers(root);
    root.AddChild("Interface");
}

}  // namespace mg
