#pragma once

// Shows the smoothed frame time and frame rate in the upper right corner, over everything.

#include "engine/scene/Component.h"

namespace mg {

class UIText;

class FPSDisplay : public Component {
    void Build() override;
    void Update() override;

    UIText* m_Label = nullptr;
    float deltaTime = 0;
};

}  // namespace mg
