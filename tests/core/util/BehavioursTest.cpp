/*
 * Tests small behaviours that work over time on a node: timers, followers, a spinner, a fader, a
 * countdown and a run of screenshots. Each test adds one to `node`, lets frames pass and looks at
 * what became of the node or its neighbours. `node` hangs under `parent`, so it can be hidden from
 * above without being switched off itself. Where events matter, Heard() is called before the
 * action that sends them.
 */
#include <cstdlib>

#include "core/events/BackendEvents.h"
#include "core/ports/CameraZoom.h"
#include "core/ui/TouchTest.h"
#include "core/util/CanvasGroupVisFader.h"
#include "core/util/FollowObject.h"
#include "core/util/MovingBehaviours.h"
#include "core/util/Screenshot.h"
#include "core/util/TimeCountdown.h"
#include "core/util/TimedBehaviours.h"
#include "core/util/TurningBehaviours.h"
#include "engine/storage/Bitmap.h"
#include "engine/storage/Paths.h"
#include "engine/ui/UIText.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

class BehavioursTest : public TouchTest {
protected:
    // The label is assigned while the scope is still open, so the countdown has it from its set-up
    // on.
    TimeCountdown& MakeCountdown() {
        const BuildScope scope;
        auto& countdown = node.Add<TimeCountdown>();
        countdown.m_TimerText = &node.Spawn<UIText>("Label");
        return countdown;
    }

    Node& parent = Scene::Root().AddChild();
    Node& node = parent.AddChild();
    Node& target = Scene::Root().AddChild();
};

TEST_F(BehavioursTest, TimedStepsEndWhenTheirObjectIsHidden) {
    {
        const BuildScope scope;
        node.Add<ActivateAfterTime>().m_EnableObject = target;
        node.Add<DeactivateAfterTime>().m_Timer = 2;
    }
    // Hiding the parent ends both steps. The node is left switched off by itself, so showing the
    // parent again does not bring it back, and the target stays hidden.
    parent.SetActive(false);
    parent.SetActive(true);
    Wait(1.5f);
    EXPECT_FALSE(node.IsActiveSelf() || target.IsActiveSelf());

    node.SetActive(true);
    // Both timers start from the beginning: after 1.5 seconds the target is shown while the node,
    // with its 2 seconds, is still there; after 2.5 it is gone.
    Wait(1.5f);
    EXPECT_TRUE(node.IsActiveSelf() && target.IsActiveSelf());
    Wait(1);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(BehavioursTest, ALevelIsAskedForOnlyOnce) {
    const auto& changes = Heard<CEventPlayer_ChangeScene>();
    auto& level = node.Add<OpenLevel>();
    level.OpenLevelName();
    level.OpenLevelName();
    Step();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(BehavioursTest, AFollowerTakesItsOldTargetAgainUnlessItHasANewOne) {
    auto& follower = node.Add<FollowObject>();
    follower.SetFollowTarget(&target);
    target.SetPosition({1, 2, 3});
    // In the first round the follower is told to follow nothing while hidden, and on being shown
    // it takes `target` again, at (1, 2, 3). In the second `parent` replaces it. The cast gives
    // both entries one type.
    for (Node* next : {static_cast<Node*>(nullptr), &parent}) {
        node.SetActive(false);
        follower.SetFollowTarget(next);
        node.SetActive(true);
        Step();
        EXPECT_EQ(node.Position(), (next ? *next : target).Position());
    }
}

TEST_F(BehavioursTest, ADampedFollowerKeepsItsDistanceAndDiesWithItsTarget) {
    // A handle turns false when its node is destroyed, where a plain reference would dangle.
    const Handle<Node> follower = node;
    node.SetPosition({0, 1, 0});
    node.Add<FollowDamping>().m_FollowTarget = target;
    // Lets the follower see its target at the origin first, which makes (0, 1, 0) the distance to
    // keep. With the target at (5, 0, 0) it must then come to (5, 1, 0).
    Step();
    target.SetPosition({5, 0, 0});
    Wait(1);
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(5, 1, 0)), 0, 0.001f);
    target.Destroy();
    Step(2);
    EXPECT_FALSE(follower);
}

TEST_F(BehavioursTest, ASpinnerIgnoresSmallPushesAndTurnsBack) {
    auto& spinner = node.Add<RotateAutoLerpBack>();
    // A push of 9.9 is too small to turn the node at all. The push of 500 below turns it by more
    // than 23 degrees within a second, and five seconds later it faces forward again.
    spinner.RotateHorizontally(9.9f);
    Wait(1);
    EXPECT_EQ(node.Forward().x, 0);
    spinner.RotateHorizontally(500);
    Wait(1);
    EXPECT_LT(node.Forward().x, -0.4f);
    Wait(5);
    EXPECT_NEAR(node.Forward().x, 0, 0.001f);
}

TEST_F(BehavioursTest, AGroupFadesOutFromAZoomOfOneHundred) {
    struct Zoom : CameraZoom {
        float GetExtraZoomOutAmount() const override { return amount; }
        float amount = 0;
    } zoom;
    Port<CameraZoom>::Bind(zoom);
    CanvasGroup& group = CanvasGroup::Of(node);
    node.Add<CanvasGroupVisFader>().m_CanvasGroup = &group;
    // The limit itself counts as zoomed out: 100 hides the group and 99.9 shows it. The wait
    // covers the whole fade, so alpha is exactly 0 or 1.
    for (const auto& [amount, isShown] : {std::pair(100.f, false), {99.9f, true}}) {
        zoom.amount = amount;
        Wait(1.1f);
        EXPECT_EQ(group.m_Alpha, isShown ? 1 : 0);
        EXPECT_EQ(group.m_Interactable, isShown);
    }
}

TEST_F(BehavioursTest, ACountdownShowsTheUnitsThatMatter) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. With the day switched off it is left out,
    // not turned into 25 hours. A unit brings its own space, so a text that stops at hours or
    // minutes ends in one. Below an hour minutes and seconds show even with all switches off.
    const struct {
        int secondsLeft;
        bool day, minutes, seconds;
        const char* text;
    } cases[]{{90061, true, true, true, "1d 1h 1min 1s"},
              {90061, false, true, true, "1h 1min 1s"},
              {86400, true, false, false, "1d 0h "},
              {3600, true, true, false, "1h 0min "},
              {3599, false, false, false, "59min 59s"}};
    TimeCountdown& countdown = MakeCountdown();
    for (const auto& given : cases) {
        countdown.m_ShowDay = given.day;
        countdown.m_ShowMinutes = given.minutes;
        countdown.m_ShowSeconds = given.seconds;
        // Starts one second higher because the RunTimer() call takes off a single second, though
        // it is given 2.5.
        countdown.StartCountdown(given.secondsLeft + 1);
        countdown.RunTimer(2.5f);
        EXPECT_EQ(countdown.m_TimerText->Text(), given.text);
    }
}

TEST_F(BehavioursTest, ACountdownEndsOnce) {
    const auto& ends = Heard<CBackendEvent_ShopSpecialEventOfferEnded>();
    TimeCountdown& countdown = MakeCountdown();
    countdown.m_CallShopSpecialEventOfferWhenCounterEnd = true;
    countdown.StartCountdown(3);
    // Manual ticking is still on, so these four seconds do not count towards the three.
    Wait(4);
    countdown.m_ManualTick = false;
    Wait(2.5f);
    EXPECT_TRUE(ends.empty());
    // Now 5.5 seconds have run, well past the end, and there must still be one event and a text
    // that stops at zero.
    Wait(3);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(countdown.m_TimerText->Text(), "0min 0s");
}

TEST_F(BehavioursTest, AScreenshotRunWritesEachChildAndLeavesTheScreenAsItWas) {
    const TempFolder home;
    // The home folder is moved and the XDG settings are cleared before the path is asked for, so
    // the pictures land in the temporary folder. The assertion stops the test before anything is
    // written if they would not.
    setenv("HOME", home.Path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    ASSERT_TRUE(Paths::Documents().string().starts_with(home.Path().string()));
    Screen::SetSize({54, 96});
    for (const char* name : {"a", "b"}) node.AddChild(name);
    node.Add<ScreenshotAllChildObject>().m_TakeScreenshot = true;
    Wait(0.5f);
    for (const auto& child : node.Children()) {
        const auto picture = Bitmap::LoadPng(Paths::Documents() / "Screenshots" / (child->Name() + ".png"));
        // The pictures are twice as wide as the screen of 54, so the size is changed during the
        // run and has to be put back, as the last check shows.
        EXPECT_EQ(picture.value_or(Bitmap()).width, 108);
        EXPECT_FALSE(child->IsActiveSelf());
    }
    EXPECT_EQ(Screen::Width(), 54);
}

}  // namespace
}  // namespace mg
