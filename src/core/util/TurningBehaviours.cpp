/*
 * Turns nodes in three ways: to face a target's side, by a constant step, or by pushes that add to
 * a decaying force until idle time starts a blend back.
 */
#include "core/util/TurningBehaviours.h"

#include "engine/base/Time.h"

namespace mg {
namespace {

constexpr float kLeastPush = 10;
constexpr float kIdleSeconds = 1.5f;
constexpr float kFriction = 5;
constexpr float kBlendSpeed = 2;

void Yaw(Node& node, float degrees) {
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(0, degrees, 0)));
}

}  // namespace

void LookAt::Update() {
    // No target, or one at the same x, gives 0 and leaves the rotation alone, since a zero vector
    // has no direction.
    const float side = target ? target->Position().x - GetNode().Position().x : 0;
    if (side != 0) GetNode().SetRotation(LookRotation({side, 0, 0}));
}

void RotateConstant::FixedUpdate() { Yaw(GetNode(), m_SpeedMultiplier); }

void RotateAutoLerpBack::RotateHorizontally(float amount) {
    if (std::abs(amount) < kLeastPush) return;
    // A push that counts restarts the idle wait and breaks off a blend back.
    m_Timer = 0;
    m_BlendingBack = false;
    m_TotalRotateForce += m_SpeedMultiplier * amount;
}

void RotateAutoLerpBack::FixedUpdate() {
    if (m_BlendingBack) {
        return GetNode().SetRotation(
            glm::slerp(GetNode().Rotation(), m_OriginalRotation, kBlendSpeed * Time::kFixedDelta));
    }
    m_Timer += Time::kFixedDelta;
    if (m_Timer > kIdleSeconds) {
        m_Timer = 0;
        m_BlendingBack = true;
    }
    // With a fixed step of 0.02 s, a tenth of the force would go in each step.
    m_TotalRotateForce = Lerp(m_TotalRotateForce, 0.f, kFriction * Time::kFixedDelta);
    Yaw(GetNode(), -m_TotalRotateForce * Time::kFixedDelta);
}

}  // namespace mg
