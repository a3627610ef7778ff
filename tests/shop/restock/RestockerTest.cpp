/*
 * Follows the delivery vehicles through their trips, unlocks, labels and selection. A vehicle is
 * parked, drives off, stays away, comes back during the last five seconds and then waits until a
 * tap unloads it, unless automatic restocking does so. The tests either play this in game time
 * through the driver or jump ahead by adding passed time to a vehicle. The vehicle's node stays in
 * its bay while its body drives, which is why a bay can be tapped while the bike is gone.
 */
#include "../placement/FloorTest.h"
#include "core/events/BackendEvents.h"
#include "core/ui/GivesWayToInterface.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shop/objects/PlacedObjectWorldUI.h"
#include "shop/restock/RestockerObject.h"
#include "shop/restock/RestockerObjectManager.h"
#include "shop/restock/VehicleLook.h"

namespace mg {
namespace {

using enum EItemType;
using enum EVehicleState;

class RestockerTest : public FloorTest {
protected:
    static RestockerObject& Vehicle(int slot = 0) { return *RestockerObjectManager::GetRestocker(slot); }
    static RestockerObject* SelectedVehicle() { return RestockerObjectManager::GetCurrentSelectedRestockerObject(); }
    // Reads the first vehicle only, the bike in slot 0.
    static EVehicleState State() { return Vehicle().GetNode().GetInChildren<VehicleLook>()->GetStateIndex(); }
    static float DistanceFromBay() {
        return glm::length(Vehicle().GetNode().FindDescendant("Body")->Position() - Vehicle().GetNode().Position());
    }

    // Measures game time. If the condition is not met within 300 seconds the test is marked as
    // failed, but the time is still returned and the test goes on.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Elapsed();
        EXPECT_TRUE(m_Driver->RunUntil(condition, 300));
        return static_cast<float>(Time::Elapsed() - start);
    }
};

TEST_F(RestockerTest, ABikeLeavesReturnsAndIsUnloadedByATap) {
    Open([] {
        // The entry of 0 is there to show that an empty item gets no label of its own when the
        // bike is unloaded.
        CPlayerData::m_RestockQueueList[0].itemList = {{BasicCardPack, 5}, {RareCardPack, 0}, {EpicCardPack, 7}};
    });
    Play("tap Vehicle_0\nwait 0.3\ntap RestockButton\nwait 1\ntap Send\nback\nwait 3");
    EXPECT_GT(DistanceFromBay(), 5);
    EXPECT_TRUE(ShowsNode("Delivering"));
    m_Driver->Wait(4);
    EXPECT_EQ(State(), Away);

    SecondsUntil([] { return State() == ComingBack; });
    // The way back starts exactly five seconds before the end. After 4.9 of them the body is
    // almost in the bay and about 0.1 seconds are left, which the next checks confirm.
    EXPECT_EQ(Vehicle().GetRestockingTimePassed(), Vehicle().GetRestockingTime() - 5);
    m_Driver->Wait(4.9f);
    EXPECT_LT(DistanceFromBay(), 0.05f);
    EXPECT_NEAR(SecondsUntil([] { return Vehicle().FinishRestocking(); }), 0.1f, 0.05f);
    EXPECT_TRUE(ShowsNode("DeliveryWaiting"));
    // A finished trip adds nothing to the stock until the delivery is tapped.
    EXPECT_EQ(InventoryBase::GetStockAmount(EpicCardPack), 0);

    Play("tap DeliveryWaiting\nwait 0.2");
    EXPECT_EQ(InventoryBase::GetStockAmount(EpicCardPack), 7);
    // The tap on the icon unloads the bike without selecting it.
    EXPECT_EQ(SelectedVehicle(), nullptr);
    // The labels take turns: X 5 comes first and X 7 a second later, with no turn for the rare
    // packs between them.
    EXPECT_TRUE(Shows("X 5"));
    m_Driver->Wait(1);
    EXPECT_TRUE(Shows("X 7"));
    m_Driver->Wait(1);
    EXPECT_FALSE(Shows("X 7"));
    // Unloading keeps the order's entries, the empty one included.
    EXPECT_EQ(InventoryBase::GetRestockQueue(0).itemList.size(), 3);
}

TEST_F(RestockerTest, TheDeliveryTimeKeepsAStepClearOfItsIcon) {
    constexpr float kStep = 12;
    Open();
    Play("tap Vehicle_0\nwait 0.3\ntap RestockButton\nwait 1\ntap Send\nback\nwait 1");
    const Node& timer = *Scene::Root().FindDescendant("Delivering");
    ASSERT_TRUE(timer.IsActiveInHierarchy());
    const auto images = timer.GetAllInChildren<UIImage>();
    // Images without a sprite are passed over, so the first one that has a sprite is taken as the
    // icon.
    const auto truck = std::ranges::find_if(images, [](const UIImage* image) { return image->m_Sprite != nullptr; });
    ASSERT_NE(truck, images.end());
    const Rect icon = (*truck)->GetNode().GetRect()->WorldRect();
    const Rect time = timer.GetInChildren<UIText>()->GetNode().GetRect()->WorldRect();
    // Screen pixels for one layout unit. A label 60 units high that shows 90 pixels high gives
    // 1.5, so a gap of 18 pixels counts as 12 units.
    const float unit = timer.GetRect()->WorldRect().Size().y / timer.GetRect()->Size().y;
    EXPECT_GE((time.min.x - icon.max.x) / unit, kStep);
}

// What the padlock over a locked vehicle covers on the screen.
Rect PadlockOnScreen(const Node& padlock) {
    const Bounds& bounds = Models::Get("vehicles/Padlock")->bounds;
    // Starts inside out, so the first point sets both ends.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the ends: 5 is binary 101 and takes the largest x,
        // the smallest y and the largest z. All eight corners are needed, since turning and
        // perspective can put any of them outermost.
        const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 point(Camera::Main()->WorldToScreenPoint(padlock.TransformPoint(local)));
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

class VehicleLabelTest : public RestockerTest, public testing::WithParamInterface<Int2> {};

// The bike's bay lies next to the locked one, whose padlock floats at the height of a vehicle. The tutorial leaves the
// bike away on its first delivery.
TEST_P(VehicleLabelTest, TheDeliveryTimeKeepsOffTheNextBaysPadlock) {
    // The size must be set before the game starts. Start is called without skipping the tutorial,
    // as the tutorial is what sends the bike off.
    m_Options.size = GetParam();
    Start();
    Play("play tutorial\nwait 3");
    const Node* timer = nullptr;
    for (const PlacedObjectWorldUI* label : Scene::FindAll<PlacedObjectWorldUI>()) {
        const Node* delivering = label->GetNode().FindDescendant("Delivering");
        if (delivering && delivering->IsActiveInHierarchy()) timer = delivering;
    }
    ASSERT_TRUE(timer);
    const Node* padlock = Vehicle(1).GetNode().FindDescendant("Padlock");
    ASSERT_TRUE(padlock && padlock->IsActiveInHierarchy());
    EXPECT_TRUE(ScreenRectOf(*timer).Intersection(PadlockOnScreen(*padlock)).IsEmpty());
}

// The shapes run from tall to wide: 3:7, 9:16 and 3:4.
INSTANTIATE_TEST_SUITE_P(Sizes, VehicleLabelTest, testing::Values(Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}));

TEST_F(RestockerTest, TapsSelectAndDeselectAlsoWhileItIsAway) {
    Open();
    for (const int slot : {0, 1}) {
        Play(fmt::format("tap Vehicle_{}\nwait 0.3", slot));
        EXPECT_EQ(SelectedVehicle(), &Vehicle(slot));
    }
    // A second tap on the selected vehicle deselects it.
    Play("tap Vehicle_1\nwait 0.3");
    EXPECT_EQ(SelectedVehicle(), nullptr);

    Vehicle().StartRestock();
    // Seven seconds after the start the bike is out of sight, yet its bay still takes the tap.
    Play("wait 7\ntap Vehicle_0");
    EXPECT_EQ(SelectedVehicle(), &Vehicle());
}

TEST_F(RestockerTest, TheTutorialAllowsOnlyTheFirstBikeAndOnlyFromItsStep) {
    Open();
    CPlayerData::m_HasFinishedTutorial = false;
    CPlayerData::m_TutorialIndex = 0;
    // The case that reacts comes last, because its selection stays and would make a later case
    // look as if it had reacted.
    for (const auto& [step, slot, reacts] : {std::tuple{15, 0, false}, {16, 1, false}, {16, 0, true}}) {
        CPlayerData::m_TutorialSubgroupIndex = step;
        Vehicle(slot).OnRaycastHit();
        EXPECT_EQ(SelectedVehicle() != nullptr, reacts) << step << " " << slot;
    }
}

TEST_F(RestockerTest, AJumpOfTimeStillTakesTheWayBackUnlessNothingIsLeft) {
    Open([] { CPlayerData::m_RestockQueueList[0].itemList = {{EpicCardPack, 7}}; });
    RestockerObject& bike = Vehicle();
    bike.StartRestock();
    bike.AddRestockingTimePassed(bike.m_RestockingTime - 3);
    // Three seconds were left, so this jump passes the end by one. The bike must still be seen
    // coming back and not be finished at once.
    bike.AddRestockingTimePassed(4);
    EXPECT_EQ(State(), ComingBack);

    // The reset trip delivers nothing: the stock further down is 7, from the second trip alone,
    // and not 14.
    bike.ResetRestock();
    EXPECT_EQ(State(), Parked);
    EXPECT_FALSE(InventoryBase::GetRestockQueue(0).isRestocking);

    CPlayerData::m_AutoRestockEnabledList[0] = true;
    bike.StartRestock();
    // The whole trip passes in one jump. With automatic restocking the goods go straight to stock,
    // and the bike neither drives nor waits for a tap.
    bike.AddRestockingTimePassed(bike.m_RestockingTime);
    EXPECT_EQ(InventoryBase::GetStockAmount(EpicCardPack), 7);
    EXPECT_FALSE(bike.IsRestocking() || bike.FinishRestocking());
}

TEST_F(RestockerTest, UnlocksTakeBuildersAndFinishTogetherSoonerWithABoost) {
    Open([] { CPlayerData::m_MIBoostTimeList[Ordinal(EMagicItem::MIBuildTime)] = 3600; });
    Vehicle(2).StartUpgrade();
    Vehicle(3).StartUpgrade();
    EXPECT_EQ(InventoryBase::GetAvailableBuilderCount(), 0);

    const float time = Vehicle(2).GetUpgradeTime();
    // The wait ends when either unlock finishes, and both levels are checked right after it, so
    // the two must end together. The boost halves the time: an unlock of 60 seconds takes about
    // 30.
    EXPECT_NEAR(SecondsUntil([] { return !Vehicle(2).IsUpgrading() || !Vehicle(3).IsUpgrading(); }), time / 2, 1);
    EXPECT_EQ(InventoryBase::GetRestockerLevel(2), 1);
    EXPECT_EQ(InventoryBase::GetRestockerLevel(3), 1);
    EXPECT_EQ(InventoryBase::GetAvailableBuilderCount(), 2);
    EXPECT_EQ(RestockerObjectManager::GetRestockerWithHighestLevel(ERestockerType::Van), &Vehicle(2));
}

TEST_F(RestockerTest, AnotherSaveReplacesEveryVehicleAndTimer) {
    Open();
    Vehicle(0).StartRestock();
    Vehicle(2).StartUpgrade();
    // Only one second is left, so a timer that outlived the change of save would soon raise the
    // level and fail the checks below.
    Vehicle(2).AddUpgradeTimePassed(Vehicle(2).m_UpgradeTime - 1);

    FillPlayerState(ShopSize::Small);
    // The saved type of None must not reach the vehicle: slot 1 comes out as a bike and keeps the
    // saved level of 3.
    CPlayerData::m_RestockerList[1] = {.type = ERestockerType::None, .level = 3};
    CPlayerData::m_RestockQueueList[1].finishRestocking = true;
    RebuildShop(*m_Driver);

    EXPECT_EQ(State(), Parked);
    EXPECT_EQ(InventoryBase::GetRestockerLevel(2), 0);
    EXPECT_EQ(InventoryBase::GetCurrentBuilderUsedCount(), 0);
    EXPECT_EQ(Vehicle(1).GetLevel(), 3);
    EXPECT_EQ(Vehicle(1).GetRestockerType(), ERestockerType::Bike);
    EXPECT_TRUE(Vehicle(1).FinishRestocking());
}

}  // namespace
}  // namespace mg
