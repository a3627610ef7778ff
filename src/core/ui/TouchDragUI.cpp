/*
 * Touch events show and hide the three nodes of a drag, while a separate component redraws the
 * line between its two objects on each frame. The start icon is placed once per touch, so it keeps
 * its place in the world if the camera moves during the drag.
 */
#include "core/ui/TouchDragUI.h"

#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILine.h"

namespace mg {
namespace {

constexpr float kIconDistance = 2;
constexpr float kStretchLength = 4;
constexpr int kDashesPerStretch = 2;

}  // namespace

void TouchDragUI::OnEnable() {
    // Paired with the removal in OnDisable, so that enabling again does not register the handlers
    // twice.
    CEventManager::AddListener(this, &TouchDragUI::CPlayer_OnTouchScreen);
    CEventManager::AddListener(this, &TouchDragUI::CPlayer_OnTouchReleased);
}

void TouchDragUI::OnDisable() { CEventManager::RemoveListeners(this); }

void TouchDragUI::CPlayer_OnTouchScreen(const CEventPlayer_TouchScreen&) {
    ShowIcons(true);
    if (const Camera* camera = Camera::Main()) {
        m_StartDragIconGrp->SetPosition(camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), kIconDistance)));
    }
}

void TouchDragUI::ShowIcons(bool isShown) {
    for (Node* icon : {m_StartDragIconGrp, m_CurrentDragIconImage, m_LineRendererIcon}) icon->SetActive(isShown);
}

void UpdateLineRendererPosition::OnEnable() {
    m_Line = GetNode().Get<UILine>();
    m_Line->m_Points.assign(2, Vec3(0));
}

void UpdateLineRendererPosition::Update() {
    const Vec3 from = m_StartPosObject->Position(), to = m_MouseFollowObject->Position();
    m_Line->m_Points = {from, to};
    // Dashes grow in number with the distance, leaving z out: 10 units make ceil(2.5) = 3
    // stretches, so 6 dashes.
    m_Line->m_Dashes = kDashesPerStretch * CeilToInt(glm::distance(Vec2(from), Vec2(to)) / kStretchLength);
}

}  // namespace mg
