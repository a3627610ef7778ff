/*
 * Follows one press from TouchScreenButton to Release and tells the objects under it that they
 * were hit. While m_MouseDown is set, Update casts a ray through the mouse pointer or the first
 * finger. Props and cats react only to the first ray of a press, coins to later ones too, so a
 * drag can sweep them up.
 */
#include "core/input/CRaycastTouch.h"

#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/flow/CGameManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace mg {
namespace {

constexpr std::string_view kPropTag = "Prop", kCatTag = "CatFollow", kCoinTag = "Coin";

void SendRaycastHit(Node& node) {
    bool isHeard = false;
    // By index, because a receiver may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        if (auto* receiver = dynamic_cast<RaycastHitReceiver*>(node.Components()[i].get())) {
            receiver->RaycastHit();
            isHeard = true;
        }
    }
    if (!isHeard) Log::Error("RaycastHit has no receiver on {}", node.Name());
}

}  // namespace

void CRaycastTouch::TouchScreenButton() {
    // On mobile a further finger neither restarts the press nor moves its starting point.
    if (CGameManager::m_IsMobile && Input::TouchCount() != 1) return;
    m_MouseDown = true;
    CEventManager::QueueEvent(CEventPlayer_TouchScreen());
    m_MouseStartPos = Input::PointerPosition();
}

void CRaycastTouch::Update() {
    if (!m_MouseDown) return;
    // Checked before picking, so the frame of the release casts no ray.
    if (Input::PointerWentUp()) return Release();
    if (!CGameManager::m_IsMobile) return Pick(Input::PointerPosition());
    for (const Touch& touch : Input::Touches()) {
        // A resting finger picks nothing new, whereas a held mouse picks every frame.
        const bool isFresh = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
        if (touch.fingerId == 0 && isFresh) Pick(touch.position);
    }
}

void CRaycastTouch::Release() {
    m_MouseDown = m_FirstRayCast = false;
    // Measured as a fraction of the screen: 108 pixels across a width of 1080 give 0.1.
    const Vec2 moved = (Input::PointerPosition() - m_MouseStartPos) / Screen::Size();
    CEventManager::QueueEvent(CEventPlayer_TouchReleased(Vec3(moved, 0)));
}

void CRaycastTouch::Pick(Vec2 point) {
    // The first ray is used up even if it hits nothing, so dragging onto a prop afterwards has no
    // effect.
    const bool isFirst = !std::exchange(m_FirstRayCast, true);
    const Camera* camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(point)) : std::nullopt;
    if (!hit) return;

    Node& object = hit->collider->GetNode();
    if (isFirst && object.TopAncestor().Tag() == kPropTag) {
        SendRaycastHit(object.TopAncestor());
    } else if (isFirst && (object.Tag() == kCatTag || object.Tag() == kCoinTag)) {
        SendRaycastHit(object);
    }
    // Skips a coin that its own RaycastHit has just switched off.
    if (object.Tag() == kCoinTag && object.IsActiveInHierarchy()) SendRaycastHit(object);
}

}  // namespace mg
