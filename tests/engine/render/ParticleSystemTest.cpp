/*
 * Runs particle systems through engine steps and counts or places what they emitted.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

TEST(ParticleSystem, EmitsForItsDurationWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    auto& sparks = Scene::Root().Spawn<ParticleSystem>(
        "Sparks", ParticleOptions{.burst = 5, .rate = 8, .duration = 1, .lifetime = {2, 2}});
    for (int frame = 0; frame < 6; ++frame) Engine::Step(0.25f);
    // After 1.5 s, emission has ended at 1 s with 5 + 8 * 1 particles, and with a lifetime of 2 s
    // none has died yet. At 3 s the last are gone too.
    EXPECT_EQ(sparks.Particles().size(), 5u + 8u);
    for (int frame = 0; frame < 6; ++frame) Engine::Step(0.25f);
    EXPECT_FALSE(sparks.IsPlaying());
    // A fresh generator with the same seed gives the same first number only if the particles drew
    // none from the shared one.
    EXPECT_EQ(Random::Range(0, 1'000'000), Generator(7).Range(0, 1'000'000));
}

TEST(ParticleSystem, ATrailStaysBehindItsNode) {
    auto& trail =
        Scene::Root().Spawn<ParticleSystem>("Trail", ParticleOptions{.burst = 1, .speed = {0, 0}, .trail = true});
    trail.GetNode().SetPosition({3, 0, 0});
    Engine::Step(0.1f);
    EXPECT_EQ(trail.GetNode().TransformPoint(trail.Particles()[0].position), Vec3(0));
}

}  // namespace
}  // namespace mg
