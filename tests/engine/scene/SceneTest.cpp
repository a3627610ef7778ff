/*
 * Checks when components get their steps, how long objects and handles live, how routines run and
 * how nodes are placed. Probe components write each step they take into one shared list, and the
 * tests run whole engine frames and compare that list with what they expect. Destroying or loading
 * takes effect within the next frame, so a frame is run before the result is checked. The longest
 * test makes random changes and works out the expected list on its own before each frame.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/Reply.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

using testing::ElementsAre;

// Shared by all probes, so that the order between components shows. Tests clear it after their
// setup where its steps don't matter.
std::vector<std::string> steps;

class Probe : public Component {
public:
    explicit Probe(std::string name, UpdateOrder order = UpdateOrder::Default) : m_Name(name), m_Order(order) {}

    Routine CountTo(int last) {
        for (int i = 1; i <= last; ++i) {
            co_await Pause();
            Note(std::to_string(i));
        }
    }

private:
    // A routine inside a routine: CountTo goes on only when this one has ended.
    Routine Pause() { co_await Seconds(0.1f); }
    void Note(const std::string& step) { steps.push_back(m_Name + step); }
    void Awake() override { Note(".awake"); }
    void OnEnable() override { Note(".enable"); }
    void OnDisable() override { Note(".disable"); }
    void Start() override { Note(".start"); }
    void Update() override { Note(".update"); }
    void OnDestroy() override { Note(".destroy"); }
    UpdateOrder Order() const override { return m_Order; }

    std::string m_Name;
    UpdateOrder m_Order;
};

void RunFrames(int frames) {
    while (frames-- > 0) Engine::Step(1 / 60.f);
}

TEST(SceneTest, AComponentTakesItsStepsOnlyWhileActive) {
    Node& parent = Scene::Root().AddChild();
    parent.SetActive(false);
    // Under an inactive parent even Awake is held back until the parent is switched on.
    const Handle probe = parent.Spawn<Probe>("child", "a");
    RunFrames(1);
    EXPECT_TRUE(steps.empty());

    parent.SetActive(true);
    RunFrames(1);
    probe->SetEnabled(false);
    RunFrames(1);
    probe->SetEnabled(true);
    parent.Destroy();
    // Destroy only marks the node: it takes one more update, then its disable and destroy steps,
    // and the handle holds until then.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
    // The second enable brings no second start.
    EXPECT_THAT(steps, ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.disable", "a.enable", "a.update",
                                   "a.disable", "a.destroy"));
}

// Takes no frame steps: the stepper lets it go after its first frame.
class Still : public Component {};

TEST(SceneTest, OnlyAHeldObjectKeepsALifelineAndHandlesStillExpire) {
    Node& node = Scene::Root().AddChild();
    Still& loose = node.Add<Still>();
    Still& held = node.Add<Still>();
    // The handle is what makes held differ from loose, for which just weak pointers are taken.
    const Handle<Still> holder = held;
    const std::weak_ptr<const bool> looseAtBuild = loose.Lifeline();
    const std::weak_ptr<const bool> heldAtBuild = held.Lifeline();
    RunFrames(2);
    EXPECT_TRUE(looseAtBuild.expired());
    EXPECT_FALSE(heldAtBuild.expired());

    // Whatever is tied to the object after its lifeline was let go still learns of its end.
    const Handle<Still> later = loose;
    bool isAnswered = false;
    // Tied to loose, so calling it after the node's end must not run the function.
    const Reply<> reply(&loose, [&] { isAnswered = true; });
    const Handle<Node> nodeHandle = node;
    EXPECT_TRUE(later && holder && nodeHandle);
    node.Destroy();
    RunFrames(1);
    reply();
    EXPECT_FALSE(later || holder || nodeHandle || isAnswered);
}

TEST(SceneTest, FrameStepsRunByOrderThenByAge) {
    Node& node = Scene::Root().AddChild();
    node.Add<Probe>("late", UpdateOrder::Late);
    Probe& first = node.Add<Probe>("first");
    node.Add<Probe>("second");
    node.Add<Probe>("touch", UpdateOrder::Touch);
    // Being off for a frame takes it out of those stepped; on its return it must go back before
    // the younger second, not to the end.
    first.SetEnabled(false);
    RunFrames(1);
    first.SetEnabled(true);
    RunFrames(1);
    steps.clear();
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("touch.update", "first.update", "second.update", "late.update"));
}

// Runs what it is handed once, in its next step.
class Switcher : public Component {
public:
    std::function<void()> next;

private:
    void Update() override {
        // Empties the member before the call, so the function runs once and could set a new one.
        if (next) std::exchange(next, {})();
    }
};

// Takes fixed steps as well.
class FixedProbe : public Probe {
public:
    // The base class keeps its name private, hence the copy here. The base is built first and
    // copies the name before it is moved from.
    FixedProbe(std::string name, UpdateOrder order) : Probe(name, order), m_Name(std::move(name)) {}

private:
    void FixedUpdate() override { steps.push_back(m_Name + ".fixed"); }

    std::string m_Name;
};

// Components of every order, some with fixed steps, are made, switched off and on again, destroyed, and switched on
// by another's step in the middle of a frame. Every frame steps each live one once, by order and then by age, and
// each fixed step those with fixed steps; one switched on in the middle of a frame takes its first frame step in that
// frame only where its order comes after the routines.
TEST(SceneTest, FrameStepsKeepTheirOrderWhileComponentsComeAndGo) {
    constexpr std::array kOrders = {UpdateOrder::Events,    UpdateOrder::Touch, UpdateOrder::Default,
                                    UpdateOrder::Animation, UpdateOrder::Late,  UpdateOrder::Final};
    struct Made {
        Handle<Probe> probe;
        std::string name;
        UpdateOrder order;
        bool isFixed;
    };
    // Wraps around to the largest value, which no index into the list reaches.
    constexpr std::size_t kNone = -1;
    std::vector<Made> made;
    // A fixed seed repeats the same changes in each run; one more or one fewer draw changes all
    // that follow.
    std::mt19937 chance(17);
    Switcher& switcher = Scene::Root().Spawn<Switcher>("Switcher");
    const auto make = [&] {
        const UpdateOrder order = kOrders[chance() % kOrders.size()];
        std::string name = "p" + std::to_string(made.size());
        const bool isFixed = chance() % 3 == 0;
        Probe& probe = isFixed ? Scene::Root().Spawn<FixedProbe>(name, name, order)
                               : Scene::Root().Spawn<Probe>(name, name, order);
        // Entries stay after their probe is destroyed, so the index tells the age and the names
        // stay unique.
        made.push_back({&probe, name, order, isFixed});
    };
    for (int i = 0; i < 30; ++i) make();
    RunFrames(1);
    int framesWithFixedSteps = 0;

    for (int frame = 0; frame < 120; ++frame) {
        // One that was off through the last frame, so that it is no longer among those stepped.
        std::size_t switchedLate = kNone;
        if (const std::size_t one = chance() % made.size(); made[one].probe && !made[one].probe->IsEnabled()) {
            // Holds a copy of the handle, as making more probes below may move the list's entries.
            switcher.next = [probe = made[one].probe] { probe->SetEnabled(true); };
            switchedLate = one;
        }
        // One that is on takes this frame's steps and is gone after it.
        std::size_t destroyed = kNone;
        if (const std::size_t one = chance() % made.size();
            one != switchedLate && chance() % 4 == 0 && made[one].probe && made[one].probe->IsEnabled()) {
            made[one].probe->GetNode().Destroy();
            destroyed = one;
        }
        for (int change = 0; change < 3; ++change) {
            const std::size_t index = chance() % made.size();
            if (chance() % 8 == 0) {
                // One change in eight makes a new probe. The others flip one at random, but not
                // the two chosen above, whose state in this frame must stay as it was worked out.
                make();
            } else if (index != switchedLate && index != destroyed && made[index].probe) {
                made[index].probe->SetEnabled(!made[index].probe->IsEnabled());
            }
        }

        std::vector<std::string> expected, expectedFixed;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Made& one = made[i];
            const bool isLive = one.probe && one.probe->IsEnabled();
            // The switcher runs in the Default order, so a Late probe it switches on still gets
            // this frame's update, while a Touch one waits for the next. No fixed step is expected
            // of it in this frame.
            if (isLive || (i == switchedLate && one.order > UpdateOrder::Default)) expected.push_back(one.name);
            if (isLive && one.isFixed) expectedFixed.push_back(one.name);
        }
        const auto byOrder = [&](std::vector<std::string>& names, const std::string& step) {
            // A stable sort keeps those of equal order by age. The step is added afterwards
            // because the lookup needs the bare name.
            std::ranges::stable_sort(
                names, {}, [&](const std::string& name) { return std::ranges::find(made, name, &Made::name)->order; });
            for (std::string& name : names) name += step;
        };
        byOrder(expected, ".update");
        byOrder(expectedFixed, ".fixed");

        steps.clear();
        RunFrames(1);
        std::vector<std::string> fixedSteps;
        std::ranges::copy_if(steps, std::back_inserter(fixedSteps),
                             [](const std::string& step) { return step.ends_with(".fixed"); });
        // Start, enable and disable notes are mixed in, so only the updates are left for
        // comparison.
        std::erase_if(steps, [](const std::string& step) { return !step.ends_with(".update"); });
        ASSERT_EQ(steps, expected) << "frame " << frame;
        // A frame of 1/60 s holds no fixed step or one.
        if (!fixedSteps.empty()) {
            ASSERT_EQ(fixedSteps, expectedFixed) << "frame " << frame;
            ++framesWithFixedSteps;
        }
        if (destroyed != kNone) {
            EXPECT_FALSE(made[destroyed].probe) << made[destroyed].name;
        }
    }
    // 120 frames last 2 s. This keeps the comparison of fixed steps from passing just because
    // there were hardly any.
    EXPECT_GT(framesWithFixedSteps, 60);
}

TEST(SceneTest, RoutinesWaitCanBeStoppedAndDieWithTheirComponent) {
    Probe& stopped = Scene::Root().Spawn<Probe>("", "s");
    Probe& destroyed = Scene::Root().Spawn<Probe>("", "d");
    // Switched off, the probes add no updates to the list, yet their routines must go on.
    stopped.SetEnabled(false);
    destroyed.SetEnabled(false);
    RoutineHandle routine = stopped.StartRoutine(stopped.CountTo(9));
    destroyed.StartRoutine(destroyed.CountTo(9));
    steps.clear();
    RunFrames(5);
    // 0.1 s is 6 frames of 1/60 s, so 5 frames are too few and the sixth brings the first count.
    EXPECT_TRUE(steps.empty());
    RunFrames(1);
    routine.Stop();
    RunFrames(6);
    destroyed.GetNode().Destroy();
    RunFrames(60);
    // The next 6 frames count for d alone, as s was stopped. Destroying d ends its routine, so the
    // 60 frames after it bring no d3.
    EXPECT_THAT(steps, ElementsAre("s1", "d1", "d2", "d.destroy"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST(SceneTest, AReloadSparesOnlyKeptNodes) {
    Scene::Define("Test", [](Node& root) { root.AddChild("Built"); });
    Scene::LoadNow("Test");
    const Handle built = Scene::Root().Find("Built");
    const Handle kept = built->AddChild("Kept");
    // Its parent is destroyed by the reload, so a kept node must outlive the branch it hangs on.
    kept->KeepAcrossScenes();
    Scene::Load("Test");
    RunFrames(1);
    EXPECT_FALSE(built);
    EXPECT_TRUE(kept);
    // The newly built node and the kept one.
    EXPECT_EQ(Scene::NodeCount(), 2);
}

TEST(SceneTest, WorldPlacementFollowsAtOnceAndSurvivesReparenting) {
    Node& parent = Scene::Root().AddChild();
    Node& child = parent.AddChild();
    parent.SetActive(false);
    child.SetLocalPosition({0, 0, 1});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(Euler(0, 90, 0));
    // (0, 0, 1) doubles to (0, 0, 2) and a quarter turn about y brings it to (2, 0, 0), with no
    // frame run and the parent inactive.
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);

    child.SetParent(Scene::Root(), Keep::World);
    // The root neither moves nor scales, so the local place now equals the world place.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Vec3(1, 0, 0)), 1e-5f);
    // Its own switch was never off, so leaving the inactive parent makes it active.
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

}  // namespace
}  // namespace mg
