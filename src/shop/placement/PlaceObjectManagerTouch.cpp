// Turns the pointer into taps, drags and drops on the floor.

#include "core/audio/SoundManager.h"
#include "core/input/TouchManager.h"
#include "core/player/GameInstance.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "shop/ShopGameMode.h"
#include "shop/ShopLayers.h"
#include "shop/customers/CustomerManager.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/placement/PlacementPreview.h"
#include "shop/ports/ObjectActionBar.h"
#include "shop/restock/RestockerCollider.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/rooms/UnlockableRoomManager.h"

namespace mg {
namespace {

constexpr float kFloorRayLength = 1000;
// A resting finger trembles; less than this does not move the preview.
constexpr float kMinMovePixels = 5;

// The camera looks from +x and from the street.
bool IsInFrontOf(const PlacedObjectDisplay& object, const PlacedObjectDisplay* other) {
    if (!other) return true;
    const Cell own = object.GetCurrentCoordinate(), theirs = other->GetCurrentCoordinate();
    // A larger x is nearer the camera, and on the same x a smaller y: {10, 5} is in front of {8,
    // 5}, and {10, 3} is in front of {10, 5}. Two objects with the same origin are not in front of
    // each other.
    return own.x > theirs.x || (own.x == theirs.x && own.y < theirs.y);
}

RestockerCollider* VehicleOf(const RaycastHit& hit) { return hit.collider->GetNode().Get<RestockerCollider>(); }

}  // namespace

// A tap needs both its press and its release to be seen here. It is then offered to a vehicle, an
// object and a room in that order, and the first taker ends it.
void PlaceObjectManager::StepIdle() {
    // The touch manager allows presses again as a drag ends, so the press is dropped while the drag lasts.
    if (!TouchManager::AllowsButtonPress()) m_Gesture = {};
    if (!TouchManager::AllowsButtonPress() || Input::TouchCount() > 1) return;
    if (Input::PointerWentDown()) m_Gesture.isPressed = true;
    if (!m_Gesture.isPressed || !Input::PointerWentUp()) return;

    m_Gesture = {};
    if (TouchReleaseRaycastCheck()) return;
    const std::optional<Cell> cell = TouchRaycastCheck(Input::PointerPosition());
    if (!cell) return;
    if (PlacedObjectDisplay* tapped = CheckTappedBuilding(*cell)) {
        ForceSelectPlacedObject(tapped);
    } else {
        UnlockableRoomManager::CheckRoomTap(cell->x, cell->y);
    }
}

// One frame of create or edit mode: a press notes what was touched, a drag that began on the
// preview picks it up, and the release goes to the handler for the current mode.
void PlaceObjectManager::StepPlacing() {
    // Once the preview follows a finger, a second finger is ignored and cannot break off the drag.
    if (!m_Gesture.isFollowing) TrackSecondFinger();
    if (Input::PointerWentDown()) BeginPress();
    if (!m_Gesture.isPressed || m_Gesture.isMultiTouching) return;

    // Stays set until the gesture ends, so a finger that dragged and then rested is not taken for
    // a tap.
    m_Gesture.isDragging |= TouchManager::IsDragging() || TouchManager::IsDraggingHorizontally();
    if (m_Gesture.isTouchingObject && m_Gesture.isDragging && !m_Gesture.isFollowing) PickUpPreview();
    const bool isReleased = Input::PointerWentUp();
    const bool hasMoved = glm::distance(Input::PointerPosition(), m_LastRaycastMousePos) >= kMinMovePixels;
    // The release is followed even if the pointer moved only 3 pixels, so the object lands on the
    // cell where the finger lifted.
    if (m_Gesture.isFollowing && (hasMoved || isReleased)) FollowPointer();
    if (!isReleased) return;

    // Has to run before the gesture is cleared, since it looks at isDragging to ignore the end of
    // a drag.
    const bool isForVehicle = TouchReleaseRaycastCheck();
    const Gesture gesture = std::exchange(m_Gesture, {});
    // A tap on a vehicle may just have ended the mode. In Idle the camera override must stay off,
    // and this call would switch it on again.
    if (m_Mode != Mode::Idle) SetCameraCanDrag(true);
    if (isForVehicle) return;
    if (m_Mode == Mode::Create) {
        ReleaseInCreateMode(gesture);
    } else {
        ReleaseInEditMode(gesture);
    }
}

// A second finger means a pinch, and nothing is handled until all fingers have lifted.
void PlaceObjectManager::TrackSecondFinger() {
    if (Input::TouchCount() > 1) {
        m_Gesture.isMultiTouching = true;
        SetCameraCanDrag(true);
    } else if (m_Gesture.isMultiTouching && Input::TouchCount() == 0) {
        m_Gesture = {};
    }
}

void PlaceObjectManager::BeginPress() {
    if (m_Gesture.isMultiTouching) return;
    m_LastRaycastMousePos = Input::PointerPosition();
    const std::optional<Cell> cell = TouchRaycastCheck(m_LastRaycastMousePos);
    m_Gesture = {.isPressed = true, .isTouchingObject = cell && m_Preview->IsTouchedAt(*cell)};
    m_CurrentTappedPlacedObject = cell ? CheckTappedBuilding(*cell) : nullptr;
    // Keeps the grabbed spot under the finger. With the origin at {30, 8} and a touch on {32, 9}
    // the offset is {-2, -1}, so a finger on {35, 12} later puts the origin at {33, 11}.
    if (m_Gesture.isTouchingObject) m_OffsetCoord = m_Preview->GetCurrentCoordinate() - *cell;
    // A press on the preview drags the object, and one beside it drags the camera.
    SetCameraCanDrag(!m_Gesture.isTouchingObject);
}

// In edit mode the customers are paused only when the drag starts, so selecting an object does not
// disturb them. Create mode did this on entry and only has to start following.
void PlaceObjectManager::PickUpPreview() {
    if (m_Mode == Mode::Edit) {
        // Returns before isFollowing is set, so the preview stays put while a room is being
        // chosen.
        if (GameInstance::m_UnlockShopRoomMode) return;
        PlacedObjectDisplay& selected = *m_CurrentSelectedPlacedObject;
        ShopGameMode::SetDepthCamEnabled(true);
        if (selected.HasCollision()) CustomerManager::Instance()->OnEditModeEnter();
        Port<ObjectActionBar>::Get().OnStartDragBuildingObject(selected);
        selected.HideUI();
    }
    m_Gesture.isFollowing = true;
}

void PlaceObjectManager::FollowPointer() {
    m_LastRaycastMousePos = Input::PointerPosition();
    // Off the floor there is no cell, and the preview waits at the last one it had.
    if (const std::optional<Cell> cell = TouchRaycastCheck(m_LastRaycastMousePos)) MovePreview(*cell + m_OffsetCoord);
}

void PlaceObjectManager::ReleaseInCreateMode(Gesture gesture) {
    // Letting go of the preview does not build it; that takes the confirm button. A drag beside it
    // only moved the camera, so it must not count as a tap either.
    if (gesture.isTouchingObject || (gesture.isDragging && !m_IsRotated)) return;
    if (GameInstance::m_DisableChangePlacedObject || MustPlacePreview()) return;
    if (m_CurrentTappedPlacedObject) {
        ForceSelectPlacedObject(m_CurrentTappedPlacedObject);
    } else if (!m_IsRotated) {
        ExitEditMode(false);
        SoundManager::GenericLightTap();
    }
}

void PlaceObjectManager::ReleaseInEditMode(Gesture gesture) {
    if (!gesture.isFollowing) {
        if (!gesture.isDragging) TapInEditMode();
    } else if (m_Preview->IsBlocked()) {
        // On a blocked spot edit mode goes on with the preview where it was dropped. The saved
        // place is unchanged, so leaving now returns the object to it.
        Port<ObjectActionBar>::Get().OnEndDragBuildingObject(*m_CurrentSelectedPlacedObject);
    } else {
        SaveSelectedObjectPlace();
        // Cleared only after saving, which works on the selected object.
        m_CurrentSelectedPlacedObject = nullptr;
    }
}

// A turn is kept on a free spot and dropped on a blocked one.
void PlaceObjectManager::TapInEditMode() {
    // Only the preview has turned so far. Without saving, the object comes back with its old
    // orientation.
    if (m_IsRotated && !m_Preview->IsBlocked()) SaveSelectedObjectPlace();
    if (GameInstance::m_DisableChangePlacedObject) return;
    PlacedObjectDisplay* tapped = m_CurrentTappedPlacedObject;
    if (tapped && tapped != m_CurrentSelectedPlacedObject) return ForceSelectPlacedObject(tapped);
    ExitEditMode(false);
    m_CurrentSelectedPlacedObject = nullptr;
    SoundManager::GenericLightTap();
}

std::optional<Cell> PlaceObjectManager::TouchRaycastCheck(Vec2 screenPoint) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, LayerBit(ShopLayer::kFloor), kFloorRayLength);
    return hit ? std::optional(CellAt(hit->point)) : std::nullopt;
}

// The object on the cell, unless a tall one in front of it hides the cell.
PlacedObjectDisplay* PlaceObjectManager::CheckTappedBuilding(Cell cell) const {
    if (GameInstance::m_UnlockShopRoomMode) return nullptr;
    PlacedObjectDisplay* standing = nullptr;
    PlacedObjectDisplay* hiding = nullptr;
    for (PlacedObjectDisplay* object : m_PlacedObjectList) {
        if (!standing && Contains(object->GetCoordinateAreaList(), cell)) standing = object;
        if (Contains(object->GetTouchExtraCoordinateAreaList(), cell) && IsInFrontOf(*object, hiding)) hiding = object;
    }
    // For an object standing on the cell at x 10, a tall one at x 12 that covers the cell wins,
    // and one at x 8 does not. If nothing stands there, the hiding object is taken.
    return hiding && IsInFrontOf(*hiding, standing) ? hiding : standing;
}

// True when a vehicle takes the release. A tap anywhere else lets go of the selected vehicle.
bool PlaceObjectManager::TouchReleaseRaycastCheck() {
    if (GameInstance::m_UnlockShopRoomMode || GameInstance::m_DisableChangePlacedObject) return false;
    if (m_Gesture.isDragging || MustPlacePreview()) return false;
    // No layer is given here, unlike in TouchRaycastCheck, so a vehicle can be hit as well as the
    // floor.
    const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return false;

    RestockerCollider* vehicle = VehicleOf(*hit);
    if (!vehicle) {
        if (!RestockerObjectManager::GetCurrentSelectedRestockerObject()) return false;
        const std::optional<Cell> cell = TouchRaycastCheck(Input::PointerPosition());
        // A tap on an object is left silent here, because selecting it plays a sound of its own.
        if (!cell || !CheckTappedBuilding(*cell)) SoundManager::GenericLightTap();
        RestockerObjectManager::OnDeselectRestocker(true);
        // The tap is not used up by letting go of the vehicle, so the caller still handles what
        // lies under it.
        return false;
    }
    // Collecting a delivery does not interrupt the placing.
    if (!vehicle->m_Restocker->FinishRestocking()) {
        ExitEditMode(false);
        CustomerManager::Instance()->OnEditModeExit();
    }
    vehicle->OnRaycastHit();
    return true;
}

}  // namespace mg
