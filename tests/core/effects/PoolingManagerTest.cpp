/*
 * Lends out every explosion the pool has, then returns one and checks that the next loan starts
 * fresh.
 */
#include <gtest/gtest.h>

#include "core/effects/PoolingManager.h"
#include "engine/Engine.h"

namespace mg {
namespace {

TEST(PoolingManager, LendsItsTenExplosionsAndReusesOneWithoutItsOldTarget) {
    const auto explode = [](Node* target = nullptr) {
        return PoolingManager::ActivateObject(PoolObjectType::explosionFX, {1, 2, 3}, kNoRotation, target);
    };
    PoolingManager::Instance();
    for (int frame = 0; frame < 5; ++frame) Engine::Step(0.03f);
    EXPECT_FALSE(PoolingManager::ActivateObject(PoolObjectType::slashHitFX, {}, kNoRotation));

    Node& target = Scene::Root().AddChild("Target");
    target.SetPosition({7, 0, 0});
    Node* first = explode(&target);
    for (int i = 1; i < 10; ++i) ASSERT_TRUE(explode());
    EXPECT_FALSE(explode());
    // An effect takes its target's position during a step, so the check needs a frame first.
    Engine::Step(0.03f);
    EXPECT_EQ(first->Position(), target.Position());

    PoolingManager::DeactivateObject(*first);
    EXPECT_EQ(explode(), first);
    // Had the old target been kept, this step would move the effect back to {7, 0, 0}.
    Engine::Step(0.03f);
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    Scene::Clear();
}

}  // namespace
}  // namespace mg
