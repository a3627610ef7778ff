/*
 * Feeds finger positions frame by frame and checks how the touch manager tells a press from a
 * drag, a swipe or a second finger. Distances are reported as fractions of a screen 540 wide and
 * 960 high. The last test follows a touch into the scene, where a ray through the camera finds the
 * coin.
 */
#include "core/events/ScreenEvents.h"
#include "core/input/CRaycastTouch.h"
#include "core/ui/TouchTest.h"
#include "core/ui/kit/Kit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace mg {
namespace {

using TouchManagerTest = TouchTest;

constexpr Vec2 kMiddle{270, 480};

TEST_F(TouchManagerTest, ADragStartsAFrameAfterTwentyPixelsAndKeepsItsAxis) {
    Press(kMiddle);
    // Exactly 20 pixels don't start a drag yet. The half pixel below passes the mark, but the drag
    // begins with the frame after it.
    MoveBy({20, 20});
    Step();
    EXPECT_TRUE(touch.m_AllowButtonPress);
    EXPECT_TRUE(TouchManager::IsSnappingToFinger());

    MoveBy({0.5f, 0.5f});
    EXPECT_FALSE(TouchManager::IsDragging());
    MoveBy({54, 96});
    EXPECT_TRUE(TouchManager::IsDragging());
    EXPECT_FALSE(touch.m_AllowButtonPress);
    // 96 / 960 = 0.1, so the 20.5 pixels before the start are left out. The drag keeps to the
    // vertical axis and X stays 0, while the free ratio still reports 54 / 540.
    EXPECT_FLOAT_EQ(touch.m_DragRatioY, 0.1f);
    EXPECT_EQ(touch.m_DragRatioX, 0);
    EXPECT_FLOAT_EQ(touch.m_FreeDragRatioX, 0.1f);
    EXPECT_EQ(touch.m_LerpSpeed, 100);
    EXPECT_TRUE(TouchManager::IsSnappingToFinger());
    Step();
    EXPECT_FALSE(TouchManager::IsSnappingToFinger());
}

TEST_F(TouchManagerTest, OnlyAQuickSwipeIsBoostedAndTheBoostGlidesOut) {
    Drag(kMiddle, {200, 0}, 25);
    EXPECT_FALSE(touch.m_IsQuickSwipeX);
    EXPECT_EQ(touch.m_DragRatioX, 0);

    Drag(kMiddle, {-200, 0}, 17);
    EXPECT_TRUE(touch.m_IsQuickSwipeXn);
    EXPECT_NEAR(touch.m_DragRatioX, -0.03f, 1e-5f);
    Step();
    // The boost keeps nine tenths of its value per frame: -0.03 becomes -0.027.
    EXPECT_NEAR(touch.m_DragRatioX, -0.027f, 1e-5f);
}

TEST_F(TouchManagerTest, ADragThatStartsOnAButtonDoesNotPressIt) {
    int clicks = 0;
    kit::Pressable(kit::Group(kit::Layer(Scene::Root().AddChild(), kit::UILayer::Screen)), [&] { ++clicks; });
    Step();
    Drag(kMiddle, {0, 60}, 6);
    EXPECT_EQ(clicks, 0);
    // Shows that the button does react to a tap, as zero clicks after the drag would otherwise
    // mean little.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchManagerTest, ASecondFingerEndsThePressUntilTheNextOne) {
    Press(kMiddle);
    MoveBy({0, 100}, 4);
    Input::FeedDown(1, Vec2(0));
    Step();
    Input::FeedUp(1, Vec2(0));
    // The first finger is still down and moves far enough for a drag, but it is ignored until a
    // new press.
    MoveBy({0, 100}, 4);
    Release();
    EXPECT_EQ(touch.m_DragRatioY, 0);
    EXPECT_FALSE(touch.m_AllowButtonPress);
    Press(kMiddle);
    EXPECT_TRUE(touch.m_AllowButtonPress);
}

TEST_F(TouchManagerTest, AReleaseMissedWhileSwitchedOffLeavesNoPressBehind) {
    Press(kMiddle);
    touch.m_IsEnabled = false;
    Release();
    touch.m_IsEnabled = true;
    // The release went unnoticed, so this movement would turn into a drag if the old press were
    // still held.
    MoveBy({0, 100}, 4);
    EXPECT_FALSE(touch.m_IsPressed);
    EXPECT_TRUE(touch.m_AllowButtonPress);
}

TEST_F(TouchManagerTest, TheRaycastTouchPicksCoinsAndReportsTheRelease) {
    struct Coin : Component, RaycastHitReceiver {
        void RaycastHit() override { ++hits; }
        int hits = 0;
    };
    // The camera stands five units in front of the origin, where the coin is, so a ray through the
    // middle of the screen meets it.
    Scene::Root().Spawn<Camera>("Camera").GetNode().SetPosition({0, 0, -5});
    Coin& coin = Scene::Root().Spawn<Coin>("Coin");
    coin.GetNode().Add<BoxCollider>().GetNode().SetTag("Coin");
    auto& raycast = Scene::Root().Spawn<CRaycastTouch>("Touch");
    const auto& releases = Heard<CEventPlayer_TouchReleased>();

    Tap(kMiddle);
    Press(kMiddle);
    raycast.TouchScreenButton();
    Step(2);
    MoveBy({270, 0});
    Release();
    Step();
    // The tap, the press and the direct call make three hits.
    EXPECT_EQ(coin.hits, 3);
    ASSERT_EQ(releases.size(), 1u);
    // The finger ends 270 pixels right of the middle: 270 / 540 = 0.5.
    EXPECT_EQ(releases[0].m_ReleaseVector, Vec3(0.5f, 0, 0));
}

}  // namespace
}  // namespace mg
