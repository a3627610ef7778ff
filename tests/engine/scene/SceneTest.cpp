#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace mg {
namespace {

using testing::ElementsAre;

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
    const Handle probe = parent.Spawn<Probe>("child", "a");
    RunFrames(1);
    EXPECT_TRUE(steps.empty());

    parent.SetActive(true);
    RunFrames(1);
    probe->SetEnabled(false);
    RunFrames(1);
    probe->SetEnabled(true);
    parent.Destroy();
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
    EXPECT_THAT(steps, ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.disable", "a.enable", "a.update",
                                   "a.disable", "a.destroy"));
}

TEST(SceneTest, FrameStepsRunByOrderThenByAge) {
    Node& node = Scene::Root().AddChild();
    node.Add<Probe>("late", UpdateOrder::Late);
    Probe& first = node.Add<Probe>("first");
    node.Add<Probe>("second");
    node.Add<Probe>("touch", UpdateOrder::Touch);
    first.SetEnabled(false);
    RunFrames(1);
    first.SetEnabled(true);
    RunFrames(1);
    steps.clear();
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("touch.update", "first.update", "second.update", "late.update"));
}

TEST(SceneTest, RoutinesWaitCanBeStoppedAndDieWithTheirComponent) {
    Probe& stopped = Scene::Root().Spawn<Probe>("", "s");
    Probe& destroyed = Scene::Root().Spawn<Probe>("", "d");
    stopped.SetEnabled(false);
    destroyed.SetEnabled(false);
    RoutineHandle routine = stopped.StartRoutine(stopped.CountTo(9));
    destroyed.StartRoutine(destroyed.CountTo(9));
    steps.clear();
    RunFrames(5);
    EXPECT_TRUE(steps.empty());
    RunFrames(1);
    routine.Stop();
    RunFrames(6);
    destroyed.GetNode().Destroy();
    RunFrames(60);
    EXPECT_THAT(steps, ElementsAre("s1", "d1", "d2", "d.destroy"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST(SceneTest, AReloadSparesOnlyKeptNodes) {
    Scene::Define("Test", [](Node& root) { root.AddChild("Built"); });
    Scene::LoadNow("Test");
    const Handle built = Scene::Root().Find("Built");
    const Handle kept = built->AddChild("Kept");
    kept->KeepAcrossScenes();
    Scene::Load("Test");
    RunFrames(1);
    EXPECT_FALSE(built);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::NodeCount(), 2);
}

TEST(SceneTest, WorldPlacementFollowsAtOnceAndSurvivesReparenting) {
    Node& parent = Scene::Root().AddChild();
    Node& child = parent.AddChild();
    parent.SetActive(false);
    child.SetLocalPosition({0, 0, 1});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(Euler(0, 90, 0));
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);

    child.SetParent(Scene::Root(), Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

}  // namespace
}  // namespace mg
