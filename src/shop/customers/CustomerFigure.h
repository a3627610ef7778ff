#pragma once

// What the player sees of a customer: one of the looks, on a shadow, walking or browsing and turning smoothly.

#include <vector>

#include "engine/scene/Node.h"

namespace mg {

class Animator;
class MeshRenderer;
struct Model;

class CustomerFigure : public Component {
public:
    void SetLook(const Model& look);
    void SetWalking(bool isWalking);
    // 0 freezes the pose and the turn.
    void SetSpeed(float speed);

    // Along the ground, and `yawOffset` degrees beside it. No direction changes nothing.
    void TurnTo(Vec3 direction, float yawOffset = 0);
    void FinishTurn() { SetYaw(m_TargetYaw); }

private:
    void Build() override;
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Animation; }

    void SetYaw(float yaw);

    Animator* m_Anim = nullptr;
    MeshRenderer* m_Mesh = nullptr;
    std::vector<MeshRenderer*> m_Limbs;
    bool m_IsWalking = false;
    float m_Yaw = 0, m_TargetYaw = 0;
};

}  // namespace mg
