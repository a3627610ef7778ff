/*
 * Plays the tutorial from the first start to its reward and checks that it can't be broken,
 * stalled or paid twice. Progress is a pair in CPlayerData, the tutorial and the step within it,
 * which StepNumber folds into one running number. PlayUntilStep advances by that number, RestartAt
 * writes a pair and restarts the game, and Launch runs a script that ends in a kill, so that a
 * later start has to cope with the save left behind. Other tests vary the random seed or the
 * screen size.
 */
#include <fmt/format.h>

#include <numeric>

#include "core/content/InventoryBase.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/GivesWayToInterface.h"
#include "core/ui/kit/Kit.h"
#include "drive/TutorialPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIText.h"
#include "harness/PlayTest.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialOverlay.h"
#include "screens/tutorial/TutorialResume.h"
#include "screens/tutorial/TutorialTargets.h"
#include "shop/objects/PlacedObjectDisplay.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// The second tutorial has the remaining 14 steps. Step numbers below count through both, so a
// change in the length of the first one moves them.
constexpr int kFirstTutorialSteps = 27, kAllSteps = 41;
constexpr int kEarnedPacks = 1;
// A finished tutorial leaves 5,000 - 1,000 + 2,000 = 6,000 packs in storage.
constexpr int kStartingPacks = 5000, kShelvedPacks = 1000, kRewardPacks = 2000;
// The step that shows the pack bar, and how long a shelf may stand empty while it waits: about one customer's look.
constexpr int kSalesStep = kFirstTutorialSteps + 2;
constexpr double kLongestEmptyShelf = 3;

std::string Steps(int count) {
    std::string script = "ready\n";
    for (int i = 0; i < count; ++i) script += "play step\n";
    return script;
}

// Tutorial 1, step 2 gives 1 * 27 + 2 = 29, which is kSalesStep.
int StepNumber() { return CPlayerData::m_TutorialIndex * kFirstTutorialSteps + CPlayerData::m_TutorialSubgroupIndex; }
int StoredPacks() { return InventoryBase::GetStockAmount(EItemType::BasicCardPack); }

// Customers keep buying after the pack bar is full, so more packs may have come in by the end.
void ExpectOneOpenedOfTheEarnedPacks() {
    // Cards in the collection show that a pack was opened, whichever cards it held.
    const auto& cards = CPlayerData::m_CardCollectedList;
    EXPECT_GT(std::reduce(cards.begin(), cards.end()), 0);
    EXPECT_GE(InventoryBase::GetCollectionPackCount(ECollectionPackType::BasicCardPack), kEarnedPacks - 1);
}

bool AnyShelfIsEmpty() {
    return std::ranges::any_of(PlaceObjectManager::GetPlacedObjectList(), [](const PlacedObjectDisplay* object) {
        if (object->m_CurrentPlacedObjectType != EPlacedObjectType::Shelf) return false;
        const auto& stock = InventoryBase::GetShelfItemList(object->GetShelfIndex());
        // Lines with a count of 0 don't count as stock, and a shelf without lines is empty too.
        return std::ranges::none_of(stock, [](const ShelfStockItem& line) { return line.count > 0; });
    });
}

// Called each frame: the longest time that some shelf has stood empty.
struct EmptyShelfWatch {
    void Look() {
        const DateTime now = Time::UtcNow();
        // The start time is kept while any shelf is empty. If one is refilled in the same frame as
        // another runs out, the span goes on, so the result can be longer than the time of a
        // single shelf.
        if (!AnyShelfIsEmpty())
            emptySince.reset();
        else if (!emptySince)
            emptySince = now;
        if (emptySince) longestEmpty = std::max(longestEmpty, SecondsBetween(*emptySince, now));
    }

    std::optional<DateTime> emptySince;
    double longestEmpty = 0;
};

class TutorialTest : public PlayTest {
protected:
    void PlayUntilStep(int number) {
        while (StepNumber() < number) drive::PlayTutorialStep(*m_Driver);
    }

    // Leaves a save that the steps themselves would not have written.
    void RestartAt(TutorialPosition position) {
        // The position is written without playing the steps before it, and the restart then
        // decides where to resume, which need not be the same step.
        CPlayerData::m_TutorialIndex = position.tutorial;
        CPlayerData::m_TutorialSubgroupIndex = position.step;
        CGameManager::RestartGame();
        Play("ready");
    }

    // Everything but what the hand asks for.
    void Misbehave() {
        const TutorialOverlay& overlay = *Scene::FindFirst<TutorialOverlay>();
        for (const float y : {40.f, 130.f, 330.f, 480.f, 660.f, 800.f, 920.f}) {
            for (const float x : {50.f, 270.f, 490.f}) {
                // Asked again for every point, because a tap before it may have changed what the
                // hand points at. Taps use the flipped coordinates of the target's area, hence the
                // conversion.
                const auto& pointed = overlay.PointedTarget();
                if (pointed && pointed->area.Contains(drive::Flipped({x, y}))) continue;
                m_Driver->Tap(drive::Target::At({x, y}));
            }
        }
        // A press that begins on the target and is dragged away, which differs from the tap that
        // the hand asks for.
        if (const auto pointed = overlay.PointedTarget()) {
            m_Driver->Drag(drive::Flipped(pointed->area.Center()), {5, 5}, 0.3f);
        }
        Play("drag 530 500 10 500 0.2\ndrag 10 800 10 100 0.2\npinch 0.3\nback\naway 4000");
    }
};

TEST_F(TutorialTest, LeadsToANamedShopAndAnOpenedPackThenLetsGo) {
    Start();
    const DateTime start = Time::UtcNow();
    PlayUntilStep(kFirstTutorialSteps - 1);
    // Customers and the button that calls them must stay away until the first tutorial is over.
    EXPECT_EQ(CPlayerData::m_TotalCustomerCount, 0);
    EXPECT_FALSE(ShowsNode("AttractButton"));

    Play("play tutorial");
    EXPECT_LT(SecondsBetween(start, Time::UtcNow()), 600);
    EXPECT_EQ(CPlayerData::GetPlayerName(), "Lucky Cards");
    ExpectOneOpenedOfTheEarnedPacks();
    EXPECT_TRUE(GameInstance::m_CanAutoFillShelf);
    EXPECT_TRUE(GameInstance::m_CanAutoRestock);

    // The camera must follow a drag again, which shows that the tutorial has let go of the floor.
    const Vec3 camera = Camera::Main()->GetNode().Position();
    Play("drag 200 400 350 550 0.3");
    EXPECT_GT(glm::distance(camera, Camera::Main()->GetNode().Position()), 1);
}

class SalesStepTest : public TutorialTest, public testing::WithParamInterface<int> {};

// While the pack bar fills, the player can only call customers in; a shelf that runs dry then leaves them frowning at
// it until the step is over.
TEST_P(SalesStepTest, EndsBeforeAShelfStandsEmpty) {
    // The options are filled in before Start, so that the game starts with this seed.
    m_Options.game.seed = GetParam();
    Start();
    PlayUntilStep(kSalesStep);
    const DateTime start = Time::UtcNow();
    EmptyShelfWatch shelves;
    // The comma runs Look on every check and then returns whether the step has ended, so the watch
    // sees the shelves between the taps as well.
    const auto watch = [&] { return shelves.Look(), StepNumber() != kSalesStep; };
    // RunUntil gives up after 0.4 s if the step still runs, and then the next customer is called.
    // The assertion ends a loop that would otherwise go on for ever.
    while (!m_Driver->RunUntil(watch, 0.4f)) {
        ASSERT_LT(SecondsBetween(start, Time::UtcNow()), 120) << "the pack bar never fills";
        Play("tap AttractButton");
    }
    EXPECT_LE(shelves.longestEmpty, kLongestEmptyShelf);
    EXPECT_GE(InventoryBase::GetCollectionPackCount(ECollectionPackType::BasicCardPack), kEarnedPacks);
}

// Range leaves out its end, so these are the seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, SalesStepTest, testing::Range(1, 7));

class NamingStepTest : public TutorialTest, public testing::WithParamInterface<int> {};

// A player may think long over the shop's name and dwell on the steps after it; no customer meanwhile finds a shelf
// bare, and once the tutorial is over they come and buy again.
TEST_P(NamingStepTest, NoShelfStandsEmptyHoweverLongTheNameTakes) {
    constexpr int kNamingStep = kFirstTutorialSteps + 4;
    constexpr double kLongWait = 900;
    m_Options.game.seed = GetParam();
    Start();
    PlayUntilStep(kNamingStep);
    const DateTime start = Time::UtcNow();
    EmptyShelfWatch shelves;
    // The condition comes true at 900 s, just inside the limit of 901 s. The step must still be
    // the same afterwards, or the wait would have tested something else.
    const auto watch = [&] { return shelves.Look(), SecondsBetween(start, Time::UtcNow()) >= kLongWait; };
    ASSERT_TRUE(m_Driver->RunUntil(watch, kLongWait + 1));
    ASSERT_EQ(StepNumber(), kNamingStep);
    EXPECT_LE(shelves.longestEmpty, kLongestEmptyShelf);

    while (!CPlayerData::m_HasFinishedTutorial) {
        drive::PlayTutorialStep(*m_Driver);
        EXPECT_FALSE(AnyShelfIsEmpty()) << StepNumber();
    }
    // Counts are taken once the tutorial has ended, so that the growth in the next 60 s comes from
    // customers who arrive and buy after it.
    const int customers = CPlayerData::m_TotalCustomerCount;
    const auto sold = CPlayerData::m_CumulativeStockSoldList[0];
    Play("wait 60");
    EXPECT_GT(CPlayerData::m_TotalCustomerCount, customers);
    EXPECT_GT(CPlayerData::m_CumulativeStockSoldList[0], sold);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NamingStepTest, testing::Range(1, 5));

class GuideSeatTest : public TutorialTest, public testing::WithParamInterface<Int2> {
protected:
    static Rect AreaOf(const std::string& path) {
        // A missing target fails the test here but doesn't stop it; the empty area returned lets
        // the remaining checks run.
        const auto shown = FindShownTarget(std::array{path});
        EXPECT_TRUE(shown) << path;
        return shown ? shown->area : Rect{};
    }
    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
};

// The guide speaks of what fills up, so it must leave that in sight, and it must not lie under a pop-up it points into.
TEST_P(GuideSeatTest, LeavesInSightWhatItSpeaksOf) {
    m_Options.size = GetParam();
    Start();
    struct Filling {
        int step;
        std::string filled, screen;
    };
    // The steps must rise, as one game is played on from each to the next.
    for (const auto& [step, filled, screen] :
         {Filling{14, "Object_0", "ShelfScreen"}, Filling{16, "Object_3", "ShelfScreen"},
          Filling{23, "Vehicle_0", "RestockScreen"}}) {
        SCOPED_TRACE(step);
        PlayUntilStep(step);
        Play("wait 1");
        const Rect speech = AreaOf("GuideSpeech");
        // Its middle, as far out as a shelf's top and foot.
        const Rect thing = AreaOf(filled);
        // A quarter of the size to either side of the centre leaves the middle half: 100 by 200 of
        // a target that is 200 by 400.
        const Rect body{thing.Center() - thing.Size() / 4.f, thing.Center() + thing.Size() / 4.f};
        EXPECT_FALSE(Overlap(speech, body));
        EXPECT_FALSE(Overlap(speech, AreaOf(screen + "/SourcePanel")));
        EXPECT_FALSE(Overlap(speech, AreaOf(screen + "/TopPanel")));
    }

    PlayUntilStep(kFirstTutorialSteps + 4);
    Play("wait 1");
    const auto nameField = FindShownTarget(std::array{std::string("StartPlayerNameScreen/Rename")});
    ASSERT_TRUE(nameField);
    // The dialog is found as the grandparent of the name field, so this depends on how the screen
    // nests its nodes.
    const Node& dialog = *nameField->node->Parent()->Parent();
    EXPECT_FALSE(Overlap(AreaOf("GuideSpeech"), UIPointer::VisibleRect(dialog)));
}

// The hand points at a pack in storage, whose amount must stay readable as the hand bobs.
TEST_P(GuideSeatTest, LeavesTheAmountItPointsAtReadable) {
    m_Options.size = GetParam();
    Start();
    for (const int step : {14, 16}) {
        SCOPED_TRACE(step);
        PlayUntilStep(step);
        Play("wait 1");
        const auto tile = FindShownTarget(std::array{std::string("ShelfScreen/Add_BasicCardPack")});
        ASSERT_TRUE(tile);
        // The amount is written with grouped digits, as the tile shows it, and is read at each
        // step because storage shrinks as the shelves are filled.
        const std::string amount = GroupDigits(StoredPacks());
        const auto texts = tile->node->GetAllInChildren<UIText>();
        // The tile has several texts; the one wanted is visible and reads exactly as the amount.
        const auto shown = std::ranges::find_if(
            texts, [&](const UIText* text) { return text->GetNode().IsActiveInHierarchy() && text->Text() == amount; });
        ASSERT_NE(shown, texts.end()) << amount;
        const Node& hand = Scene::FindFirst<TutorialOverlay>()->Hand();
        // A whole bob of the hand, frame by frame.
        for (int frame = 0; frame < drive::Driver::kFramesPerSecond; ++frame) {
            m_Driver->Wait(1.f / drive::Driver::kFramesPerSecond);
            ASSERT_FALSE(Overlap(ScreenRectOf(hand), ScreenRectOf((*shown)->GetNode()))) << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuideSeatTest, testing::Values(Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}));

TEST_F(TutorialTest, TheRewardIsInTheSaveThatEndsIt) {
    // The state is read just before the last step, and the kill comes right after that step, so
    // the reward survives only if it is in the save by then.
    const LaunchResult run = Launch(Steps(kAllSteps - 1) + "wait 120\nstate\nplay step\nkill");
    ASSERT_EQ(run.status, 0) << run.log;
    // The state gives the coins in thousands. The sum passes through a float, which is why the
    // comparison below allows a difference of 2.
    const int before = run.answers.at(0).at("m_CoinValue").at("value").get<float>() * 1000;
    // As the save comes in: the shelves still hold goods, and the customers who come back soon sell them.
    Boot();
    ASSERT_TRUE(m_Driver->RunUntil([] { return CPlayerData::m_HasFinishedTutorial; }, 60));
    EXPECT_NEAR(CPlayerData::m_CoinValue.ToInt(), before + 10'000, 2);
}

class KilledTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(KilledTutorialTest, CanStillBeFinishedAndPaysOnce) {
    const LaunchResult run = Launch(Steps(GetParam()) + "kill");
    ASSERT_EQ(run.status, 0) << run.log;
    Start();
    Play("play tutorial");
    // A reward paid twice would give 8,000, and shelves stocked twice from storage would give
    // 5,000.
    EXPECT_EQ(StoredPacks(), kStartingPacks - kShelvedPacks + kRewardPacks);
}

// Range leaves out its end, so the kill comes after 0 to 41 steps, from before the first to after
// the last.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, KilledTutorialTest, testing::Range(0, kAllSteps + 1));

TEST_F(TutorialTest, NoWrongMoveLeadsAstray) {
    Start();
    while (!CPlayerData::m_HasFinishedTutorial) {
        SCOPED_TRACE(StepNumber());
        Misbehave();
        drive::PlayTutorialStep(*m_Driver);
    }
    // None of the wrong taps and drags may have placed an extra object or lost one.
    EXPECT_EQ(CPlayerData::m_PlacedObjectDataList.size(), 4u);
    ExpectOneOpenedOfTheEarnedPacks();
}

TEST_F(TutorialTest, ShelvesThatAreFullAlreadyPassTheirSteps) {
    Start();
    PlayUntilStep(17);
    RestartAt({0, 16});
    // The game resumes at step 12, before the stored 16, although the shelves have been filled
    // since. The steps that ask for filling must then pass with nothing left to fill.
    EXPECT_EQ(StepNumber(), 12);
    PlayUntilStep(18);
}

TEST_F(TutorialTest, AStepBeyondTheListResumesAtTheNearest) {
    Start();
    PlayUntilStep(kFirstTutorialSteps);
    // 1 * 27 + 99 is 126, far beyond the end, and is brought back to 40, the last step.
    RestartAt({1, 99});
    EXPECT_EQ(StepNumber(), kAllSteps - 1);
}

TEST_F(TutorialTest, WithNoPackLeftTheOpeningIsLeftOut) {
    Start();
    // A fresh start has earned no pack yet, so the steps from 37 that open one can't be played and
    // the game moves on to the last.
    RestartAt({1, 10});
    EXPECT_EQ(StepNumber(), kAllSteps - 1);
}

TEST_F(TutorialTest, TheFreshStartKeepsWhatTheBackendHolds) {
    Start();
    CPlayerData::m_GemAmount = 75;
    CPlayerData::m_LeaderboardVersion = 9;
    CPlayerData::m_FamePoint = 50;
    // A first start, on data that has just arrived.
    auto& tutorial = *Scene::FindFirst<TutorialManager>();
    // A second manager stands in for a first start. It is spawned before the event is queued, so
    // that it is there to hear that the data has arrived; fame is then reset, while gems and the
    // leaderboard version stay.
    tutorial.GetNode().Parent()->Spawn<TutorialManager>("Again", 0, TutorialScript::LoadAll().front(),
                                                        tutorial.Overlay(), *Scene::FindFirst<PlaceObjectUI>());
    CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
    Play("wait 1");
    EXPECT_EQ(CPlayerData::m_FamePoint, 0);
    EXPECT_EQ(CPlayerData::m_GemAmount, 75);
    EXPECT_EQ(CPlayerData::m_LeaderboardVersion, 9);
}

TEST_F(TutorialTest, APopupOverThePointedButtonCanBeAnswered) {
    Start();
    PlayUntilStep(1);
    Node& notice = Scene::Root().AddChild("Notice");
    // The popup has to be switched on by hand. Its button destroys the whole notice, after which
    // the pointed button must be free to be pressed for step 1.
    kit::Popup(kit::Layer(notice, kit::UILayer::Notice), "OK"_t, [&notice] { notice.Destroy(); })
        .root->GetNode()
        .SetActive(true);
    Play("wait 0.5\ntap Notice/Close");
    PlayUntilStep(2);
}

}  // namespace
}  // namespace mg
