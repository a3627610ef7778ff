#pragma once

// Slides the two layers of the glow behind legendary monsters. All cards share the materials, so the scene has one.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class LegendCardGlowTexturePanner final : public Component {
public:
    // In textures a second.
    LegendCardGlowTexturePanner(Vec2 speed1, Vec2 speed2) : m_Speed1(speed1), m_Speed2(speed2) {}

private:
    void Update() override;
    void OnApplicationQuit() override;

    Vec2 m_Speed1, m_Speed2;
};

}  // namespace mg
