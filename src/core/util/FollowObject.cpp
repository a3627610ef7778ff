#include "core/util/FollowObject.h"

namespace mg {

void FollowObject::Awake() {
    if (m_Target) m_PosOffset = m_Target->Position() - GetNode().Position();
}

void FollowObject::OnEnable() {
    if (!m_Target) m_Target = m_LastFollowTarget;
}

void FollowObject::OnDisable() {
    if (!m_IgnoreDisableTarget) m_LastFollowTarget = std::exchange(m_Target, {});
}

void FollowObject::Update() {
    if (!m_Target) return;
    Vec3 position = m_Target->Position();
    if (m_MaintainCurrentPos) {
        position -= m_PosOffset;
    } else if (m_IgnoreY) {
        position.y = GetNode().Position().y;
    }
    GetNode().SetPosition(position);
}

}  // namespace mg
