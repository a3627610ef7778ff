/*
 * Plays clips, an animator and a tween on one node by stepping the whole engine in fixed frames,
 * then reads the node transforms. A clip or tween started for the first time shows its starting
 * pose for one frame, so n steps carry it n - 1 frames on. The scene root is shared between tests,
 * which is why the fixture clears the scene after each one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

// Exact in binary, so the expected values are too.
constexpr float kFrame = 0.125f;

class AnimationTest : public testing::Test {
protected:
    ~AnimationTest() override { Scene::Clear(); }

    static void Step(int frames) {
        while (frames-- > 0) Engine::Step(kFrame);
    }

    Node& m_Node = Scene::Root().AddChild("Doll");
    // Linear from 0 to 8 in one second, so a frame of 0.125 adds exactly 1 and the scale counts
    // the frames moved.
    const AnimationClip m_Grow = AnimationClip("Grow").Scale("", {{0, 0}, {1, 8, Ease::Linear}});
};

TEST(Ease, EveryCurveButStepRunsWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << i;
        }
    }
}

TEST_F(AnimationTest, PlayGoesOnWhileStopAndRewindStartOver) {
    auto& animation = m_Node.Add<Animation>(m_Grow);
    animation.Play();
    EXPECT_EQ(m_Node.LocalScale().x, 0);
    Step(3);
    // Playing a running clip must change nothing: after 3 + 1 steps the scale is 3, where a
    // restart would show 0.
    animation.Play();
    Step(1);
    EXPECT_EQ(m_Node.LocalScale().x, 3);

    animation.Stop();
    Step(1);
    EXPECT_EQ(m_Node.LocalScale().x, 3);
    animation.Rewind();
    EXPECT_EQ(m_Node.LocalScale().x, 0);

    animation.Play();
    Step(20);
    EXPECT_EQ(m_Node.LocalScale().x, 8);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, HiddenHalfWayItComesBackWhole) {
    auto& animation = m_Node.Add<Animation>(m_Grow);
    animation.Play();
    Step(2);
    m_Node.SetActive(false);
    EXPECT_EQ(m_Node.LocalScale().x, 8);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, EventsComeOncePerLoopAndMayStartAnotherClip) {
    std::string heard;
    auto& animation = m_Node.Add<Animation>(m_Grow);
    const auto end = [&] {
        heard += "c";
        // The first c is the third letter and starts nothing; the c of the second loop is the
        // sixth and starts Grow from inside Beat's own event. Beat must then add no further a.
        if (heard.size() > 3) animation.Play("Grow");
    };
    animation.AddClip(AnimationClip("Beat").Loop().Event(0.3f, end).Event(0, [&] { heard += "a"; }).Event(0.1f, [&] {
        heard += "b";
    }));
    animation.Play("Beat");
    Step(8);
    EXPECT_EQ(heard, "abcabc");
    EXPECT_TRUE(animation.IsPlaying("Grow"));
}

TEST_F(AnimationTest, OffsetsDoNotDriftAndFollowASwappedModel) {
    m_Node.AddChild("Hat").SetLocalPosition({0, 10, 0});
    auto& animation = m_Node.Add<Animation>(AnimationClip().Offset("Hat", {{0, 0}, {1, {0, 8, 0}, Ease::Linear}}));
    // Three steps make the offset 2, on top of the rest height 10. Were it added to the last
    // result instead, the second round would pass 12.
    for (int i = 0; i < 2; ++i) {
        animation.Replay();
        Step(3);
        EXPECT_EQ(m_Node.Find("Hat")->LocalPosition().y, 12);
    }
    m_Node.Find("Hat")->Destroy();
    m_Node.AddChild("Hat").SetLocalPosition({0, 20, 0});
    Step(2);
    EXPECT_EQ(m_Node.Find("Hat")->LocalPosition().y, 24);
}

TEST_F(AnimationTest, TheAnimatorBlendsBackToRestAndFreezesAtSpeedZero) {
    Node& leg = m_Node.AddChild("Leg");
    const auto swing = [&] { return glm::degrees(glm::pitch(leg.LocalRotation())); };
    const auto walk = AnimationClip("Walk").Loop().Rotation("Leg", {{0, 0}, {1, {80, 0, 0}, Ease::Linear}});
    auto& animator =
        m_Node.Add<Animator>().State(walk, "IsWalking", true).State(AnimationClip("Idle")).BlendTime(2 * kFrame);
    animator.SetBool("IsWalking", true);
    animator.SetSpeed(2);
    Step(2);
    animator.SetSpeed(0);
    Step(2);
    EXPECT_NEAR(swing(), 40, 0.01f);

    animator.SetSpeed(1);
    animator.SetBool("IsWalking", false);
    // Neither clip moves the node itself, so the blend to rest must leave this position alone.
    m_Node.SetLocalPosition({1, 2, 3});
    // Half the blend leaves half of the held 40 degrees. If the old clip ran on meanwhile, 50 / 2
    // = 25 would show.
    Step(1);
    EXPECT_NEAR(swing(), 20, 0.01f);
    Step(1);
    EXPECT_NEAR(swing(), 0, 0.01f);
    EXPECT_EQ(m_Node.LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimationTest, AYoyoTweenPausesReturnsAndCompletesOnce) {
    int completions = 0;
    auto& tween = Tween::MoveY(m_Node, 1, 5, {0.5f, Ease::Linear, 2, LoopType::Yoyo, [&] { ++completions; }});
    Step(1);
    EXPECT_EQ(m_Node.LocalPosition().y, 1);
    tween.Play();
    // It climbs 1 a frame from 1 to 5 and turns, so five moving frames end at 4, on the way back.
    Step(5);
    tween.Pause();
    Step(2);
    EXPECT_EQ(m_Node.LocalPosition().y, 4);
    tween.Play();
    Step(10);
    EXPECT_EQ(m_Node.LocalPosition().y, 1);
    EXPECT_EQ(completions, 1);
    tween.Play();
    Step(1);
    EXPECT_EQ(m_Node.LocalPosition().y, 2);
}

}  // namespace
}  // namespace mg
