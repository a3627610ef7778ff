#pragma once

// The little celebrations of the shop floor.

#include "engine/scene/Component.h"

namespace mg {

class AnimationClip;

// Squashes and stretches a node about its origin, which should lie on the ground.
const AnimationClip& BounceClip();

// A ring of dust and a fountain of stars. It plays whenever its node is shown, and then hides that node again.
class LevelUpEffect : public Component {
public:
    void Replay();

private:
    void Build() override;
    void OnEnable() override;

    RoutineHandle m_Hiding;
};

}  // namespace mg
