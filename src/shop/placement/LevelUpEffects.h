#pragma once

// A small pool of the starbursts that mark a finished build or upgrade.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class LevelUpEffects final : public Component {
public:
    // Shows nothing while every effect is playing.
    void Show(Vec3 position, float scale);

private:
    void Build() override;
};

}  // namespace mg
