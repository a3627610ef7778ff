/*
 * Points the camera at the centre pivot of an object or a vehicle and lets go of it after half a
 * second. The two overloads differ in focus offset and field of view and share LookAt, which turns
 * to the shop page, sets offset and target, and starts the timed release.
 */
#include "screens/build/CameraVisit.h"

#include "core/ui/ShopHold.h"
#include "screens/menu/MainMenuSlider.h"
#include "shop/ShopGameMode.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/restock/RestockerObject.h"

namespace mg {
namespace {

constexpr Vec3 kObjectFocusOffset{0, 0.2f, 0};
constexpr float kObjectFieldOfView = 18;
constexpr Vec3 kVehicleFocusOffset{-0.01f, 0.35f, 0};
constexpr float kVehicleFieldOfView = 22;
constexpr float kFocusSeconds = 0.5f;

// Through a hold, so that a screen opened during the flight keeps the shop still afterwards.
Routine HoldShopForFlight() {
    ShopHold hold;
    hold.Take();
    co_await Seconds(kFocusSeconds);
    // The camera is let go before the hold, so the shop stays held until the visit is over.
    ShopGameMode::SetCameraUnfocus(0, false, false);
    hold.Release();
}

void LookAt(Component& guide, Node& target, Vec3 focusOffset, float fieldOfView) {
    MainMenuSlider::Instance()->SetFocusedScreen(static_cast<int>(MenuPage::Shop), false);
    ShopGameMode::SetCameraFocusDirectionOffset(focusOffset);
    ShopGameMode::SetCameraToViewTarget(&target, fieldOfView);
    // The routine runs on the guide and does not touch the target.
    guide.StartRoutine(HoldShopForFlight());
}

}  // namespace

void VisitWithCamera(Component& guide, const PlacedObjectDisplay& object) {
    LookAt(guide, *object.m_CenterPivot, kObjectFocusOffset, kObjectFieldOfView);
}

void VisitWithCamera(Component& guide, const RestockerObject& vehicle) {
    LookAt(guide, *vehicle.m_CenterPivot, kVehicleFocusOffset, kVehicleFieldOfView);
}

}  // namespace mg
