#include "core/util/MovingBehaviours.h"

#include "core/flow/CGameManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace mg {
namespace {

// By then the game manager knows what it runs on.
constexpr float kPlatformCheckDelay = 0.5f;
constexpr float kReturnSpeed = 5;
constexpr float kWideScreenRatio = 1.5f;
constexpr float kDegreesPerRatio = 15;

}  // namespace

void FollowDamping::Start() {
    if (!m_FollowTarget) return;
    m_PosOffset = GetNode().Position() - m_FollowTarget->Position();
    GetNode().SetParent(Scene::Root(), Keep::World);
}

void FollowDamping::Update() {
    Node& node = GetNode();
    if (!m_FollowTarget) return node.Destroy();
    const float share = Clamp01(Time::Delta() * m_Speed);
    node.SetPosition(Lerp(node.Position(), m_FollowTarget->Position() + m_PosOffset, share));
    node.SetRotation(glm::slerp(node.Rotation(), m_FollowTarget->Rotation(), share));
}

void FollowMouse::Start() {
    After(kPlatformCheckDelay, [this] {
        if (!CGameManager::m_IsMobile) m_PosOffset = Vec3(0);
    });
}

void FollowMouse::Update() {
    if (const Camera* camera = Camera::Main()) {
        GetNode().SetPosition(camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), m_OffsetZ)) + m_PosOffset);
    }
}

void ForcePositionStay::Update() {
    const Vec3 position = GetNode().Position();
    if (position.y != m_Pos.y) GetNode().SetPosition({position.x, m_Pos.y, position.z});
}

void TransformLerpToZero::Update() {
    GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), Vec3(0), Time::Delta() * kReturnSpeed));
}

void TweenUIAnim::OnEnable() {
    const bool resumes = m_Tween && !m_DebugUpdateSetting;
    if (!resumes)
        m_Tween = &Tween::MoveY(*m_Object, m_FromPosY, m_ToPosY, {m_Duration, m_EaseType, m_LoopCount, m_LoopType});
    m_DebugUpdateSetting = false;
    if (resumes || m_PlayOnStart) m_Tween->Play();
}

void TweenUIAnim::OnDisable() {
    if (m_Tween) m_Tween->Pause();
}

void CameraMovement::Awake() {
    m_LerpToPos = GetNode().Position();
    const float ratio = Screen::Size().x / Screen::Size().y;
    if (ratio < kWideScreenRatio) m_FOVAdd = kDegreesPerRatio * Clamp01(ratio - 1);
    GetNode().Get<Camera>()->m_FieldOfView += m_FOVAdd;
}

void CameraMovement::Update() {
    const Vec3 target = m_LerpToPos + Vec3(0, m_PosOffset.y, m_PosOffset.z);
    const Vec3 share = glm::clamp(Vec3(m_LerpSpeedX, m_LerpSpeedY, m_LerpSpeedZ) * Time::Delta(), 0.f, 1.f);
    GetNode().SetPosition(glm::mix(GetNode().Position(), target, share));
}

}  // namespace mg
