/*
 * Drives the shop camera by swipes, wheel, pinches and view targets, then checks where places land
 * on the screen and how wide the field of view is. Results are read after a wait, since the camera
 * goes on moving once the input ends.
 */
#include "engine/input/Input.h"
#include "shop/camera/GameCameraMovement.h"
#include "shop/placement/FloorTest.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

class GameCameraMovementTest : public FloorTest {
protected:
    static GameCameraMovement& Rig() { return *GameCameraMovement::Instance(); }
    static float FieldOfView() { return Camera::Main()->m_FieldOfView; }
    static Vec2 Middle() { return Screen::Size() / 2.f; }
    // Flipped brings the projected point into the coordinates that Drag takes, so the two can be
    // subtracted.
    static Vec2 OnScreen(Vec3 place) { return drive::Flipped(Camera::Main()->WorldToScreenPoint(place)); }

    // Swipes towards a place, and says how many pixels from the middle it ends up.
    float PanTo(Vec3 place) {
        for (int swipes = 0; swipes < 12 && glm::distance(OnScreen(place), Middle()) > 60; ++swipes) {
            // The drag runs opposite to the place's offset, pulling it to the middle: 300 pixels
            // to the right gives -240, held to -200.
            const Vec2 way = glm::clamp((Middle() - OnScreen(place)) * 0.8f, Vec2(-200), Vec2(200));
            m_Driver->Drag(Middle(), Middle() + way, 0.6f);
            m_Driver->Wait(0.5f);
        }
        return glm::distance(OnScreen(place), Middle());
    }
};

TEST_F(GameCameraMovementTest, PansToEveryCornerAndVehicleButNoFurther) {
    Open();
    for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 20), Vec3(20, 0, 20), Vec3(20, 0, 0)}) {
        EXPECT_LT(PanTo(corner), 130) << corner.x << ", " << corner.z;
    }
    for (const RestockerObject* vehicle : RestockerObjectManager::GetRestockerList()) {
        EXPECT_LT(PanTo(vehicle->GetNode().Position()), 130) << vehicle->GetNode().Name();
    }
    // Outside the bounds the swipes run out with the place still far off, so here a large distance
    // is the success.
    EXPECT_GT(PanTo({40, 0, 30}), 400);
}

TEST_F(GameCameraMovementTest, ZoomsByWheelAndPinchAndThenPullsBack) {
    Open();
    const float start = FieldOfView();
    Input::FeedWheel(1);
    m_Driver->Wait(1);
    EXPECT_LT(FieldOfView(), start - 1);

    // Pinching together widens the view up to 35, and from there fills the extra zoom to 100.
    for (int pinches = 0; pinches < 6; ++pinches) Play("pinch 0.3");
    EXPECT_NEAR(FieldOfView(), 35, 0.01f);
    EXPECT_EQ(Rig().GetExtraZoomAmount(), 100);
    // Starting a placement takes the extra zoom just off its maximum.
    Manager().StartPlacingNewBuilding(EPlacedObjectIndex::Plant);
    EXPECT_EQ(Rig().GetExtraZoomAmount(), 99);

    for (int pinches = 0; pinches < 8; ++pinches) Play("pinch 3");
    EXPECT_EQ(Rig().GetExtraZoomAmount(), 0);
    EXPECT_NEAR(FieldOfView(), 8, 0.01f);
}

TEST_F(GameCameraMovementTest, LooksAtTargetsAndReturnsToWhereItWasBeforeTheFirst) {
    Open();
    const Vec2 before = PointOf(kEmptyCell);
    for (const int index : {kShelf, kCounter}) {
        Rig().SetViewObject(Object(index).m_CenterPivot, 18, false, false);
        // A swipe while a target is held must not pull the view off it.
        m_Driver->Drag(Middle(), Middle() + Vec2(150, 0), 0.3f);
        m_Driver->Wait(2);
        EXPECT_LT(glm::distance(OnScreen(Object(index).m_CenterPivot->Position()), Middle()), 1);
        EXPECT_NEAR(FieldOfView(), 18, 0.01f);
    }
    // No target means going back. The second target must not overwrite the place remembered before
    // the first.
    Rig().SetViewObject(nullptr, 40, true, true);
    m_Driver->Wait(2);
    EXPECT_LT(glm::distance(PointOf(kEmptyCell), before), 1);
}

}  // namespace
}  // namespace mg
