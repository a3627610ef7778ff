/*
 * Places cameras in the scene and checks how they map between world and screen, and which of them
 * is the main one. The second test joins both mappings: world to screen, then back as a ray.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

TEST(Camera, ProjectsWithXRightYUpAndAVerticalFieldOfView) {
    Screen::SetSize({100, 200});
    auto& camera = Scene::Root().Spawn<Camera>("Camera");
    camera.m_FieldOfView = 90;

    // At 90 degrees and depth 4 the view reaches 4 up and, being half as wide, 2 aside: x = 1
    // gives 50 + 25 = 75, y = 4 the top edge at 200, and z keeps the depth.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({1, 4, 4}), Vec3(75, 200, 4)), 1e-3f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -4}).z, 0);
}

TEST(Camera, ARayThroughAScreenPointMeetsWhatIsShownThere) {
    auto& camera = Scene::Root().Spawn<Camera>("Camera");
    camera.GetNode().SetPosition({20, 23, -17});
    camera.GetNode().SetRotation(Euler(40, -48, 0));
    const Vec3 spot(2, 0, -3);

    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(spot));
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, spot)), spot), 1e-3f);
}

TEST(Camera, TheMainOneIsTheLiveOneOfLeastDepth) {
    auto& top = Scene::Root().Spawn<Camera>("Top");
    top.m_Depth = 1;
    auto& main = Scene::Root().Spawn<Camera>("Main");
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &top);
    Scene::Clear();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace mg
