#pragma once

// The bus that brings the customers of a boost. It drives along the road and stops before the shop.

#include "engine/scene/Node.h"

namespace mg {

class Animation;

class BoostVehicle : public Component {
public:
    static constexpr float kEnterSeconds = 3, kExitSeconds = 5;

    void Enter();
    void Exit();
    // Dips on its springs as a passenger gets off.
    void Bounce();

private:
    void Build() override;

    Animation* m_BoostVehicleAnim = nullptr;
};

}  // namespace mg
