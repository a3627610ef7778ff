/*
 * Casts one ray from the origin along +z at boxes spawned under the scene's root, and checks which
 * collider comes back and where. Nodes change between casts, so a cast must see them as they are
 * at that moment.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

const Ray kAhead{Vec3(0), {0, 0, 1}};

BoxCollider& AddBox(Vec3 position, int layer = 0) {
    auto& box = Scene::Root().Spawn<BoxCollider>("Box");
    box.GetNode().SetPosition(position);
    box.GetNode().SetLayer(layer);
    return box;
}

TEST(Physics, ARayHitsTheNearestLiveBoxOnItsLayers) {
    BoxCollider& far = AddBox({0, 0, 9}, 8);
    BoxCollider& near = AddBox({0, 0, 4});
    AddBox({0, 0, -2});
    // The ray starts inside this box, which must not count as a hit.
    AddBox({0, 0, 0});
    AddBox({1, 0, 2});

    EXPECT_EQ(Physics::Raycast(kAhead).value().collider, &near);
    EXPECT_EQ(Physics::Raycast(kAhead).value().point, Vec3(0, 0, 3.5f));
    EXPECT_EQ(Physics::Raycast(kAhead, LayerBit(8)).value().collider, &far);
    EXPECT_FALSE(Physics::Raycast(kAhead, kAllLayers, 3));

    near.GetNode().SetActive(false);
    EXPECT_EQ(Physics::Raycast(kAhead).value().collider, &far);
    far.GetNode().Destroy();
    Scene::Step();
    EXPECT_FALSE(Physics::Raycast(kAhead));
}

TEST(Physics, ABoxTurnsAndScalesWithItsNode) {
    BoxCollider& box = AddBox({0, 0, 10});
    box.m_Center = {1, 0, 0};
    box.GetNode().SetLocalScale({3, 1, 1});
    box.GetNode().SetRotation(Euler(0, 90, 0));
    // The centre, 1 along x, scales to 3 and turns to -z, so it lies at 10 - 3 = 7; half the
    // scaled width is 1.5, which puts the near face at 5.5.
    EXPECT_NEAR(Physics::Raycast(kAhead).value().distance, 5.5f, 1e-4f);

    box.GetNode().SetLocalScale(0);
    EXPECT_FALSE(Physics::Raycast(kAhead));
}

}  // namespace
}  // namespace mg
