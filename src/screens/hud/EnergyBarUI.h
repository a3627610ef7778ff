#pragma once

// The energy gauge. Energy is unlimited, so it has nothing to count.

#include "engine/scene/Component.h"

namespace mg {

class UIText;

class EnergyBarUI final : public Component {
    void Build() override;
    void OnEnable() override;

    UIText* m_AmountText = nullptr;
    UIText* m_TimerText = nullptr;
};

}  // namespace mg
