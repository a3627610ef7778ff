/*
 * Plays the placing of objects by touch: selecting, dragging, turning, building, storing and
 * giving up. A tap on an object selects it and a preview stands in for it; a drop on a free spot
 * saves the new cell, while a tap away ends the edit and restores the object if its spot is
 * blocked. New objects go through create mode and join the end of the layout, so the first one
 * built has the index kObjectCount. The tests check the saved layout as well as the floor, because
 * the two must agree after each step.
 */
#include "core/player/GameInstance.h"
#include "server/Server.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;
using PlacingTest = FloorTest;

TEST_F(PlacingTest, SelectsByTapAndMovesByDrag) {
    Open();
    Tap(kShelfCell);
    ASSERT_EQ(Selected(), &Object(kShelf));
    // The object itself is hidden while the preview takes its place.
    EXPECT_FALSE(Object(kShelf).GetNode().IsActiveSelf());

    // Taken before the drag, to show later that dragging a preview does not pan the camera.
    const Vec2 counterOnScreen = PointOf(kCounterCell);
    DragPreviewTo(kFreeCell);
    EXPECT_EQ(SavedCell(kShelf), kFreeCell);
    EXPECT_EQ(Object(kShelf).GetCoordinateAreaList().front(), kFreeCell);
    EXPECT_TRUE(Object(kShelf).GetNode().IsActiveSelf());
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());
    // Customers stay paused even though the drop has ended edit mode.
    EXPECT_TRUE(CustomerManager::IsEditModePause());
    m_Driver->Wait(1);
    EXPECT_LT(glm::distance(PointOf(kCounterCell), counterOnScreen), 1) << "the camera went along";
}

TEST_F(PlacingTest, ADropOnABlockedSpotChangesNothing) {
    Open();
    // The three cells stand for three reasons: another object, a locked room and a row outside the
    // floor. Each round ends with the shelf back in its cell, so the next one starts from the same
    // layout.
    for (const Cell blocked : {kCounterCell, kLockedCell, Cell(33, -1)}) {
        Tap(kShelfCell);
        DragPreviewTo(blocked);
        EXPECT_TRUE(Manager().GetPreview().IsBlocked());
        EXPECT_EQ(Selected(), &Object(kShelf));
        // The turn must be lost with the blocked move, so the saved orientation is still 0 below.
        Manager().RotateBuilding();
        Tap(kEmptyCell);
        EXPECT_EQ(Layout()[kShelf], (PlacedObjectData{Ordinal(SmallShelf), 0, kShelfCell.x, kShelfCell.y}));
        EXPECT_TRUE(Object(kShelf).GetNode().IsActiveSelf());
    }
}

TEST_F(PlacingTest, ATurnIsKeptByATapAway) {
    Open();
    Tap(kShelfCell);
    for (int turns = 0; turns < 3; ++turns) Manager().RotateBuilding();
    // Turns stay in the preview until the tap away saves them: three turns from 0 give 3. That
    // same tap also selects the counter.
    EXPECT_EQ(Layout()[kShelf].m_OrientationIndex, 0);
    Tap(kCounterCell);
    EXPECT_EQ(Layout()[kShelf].m_OrientationIndex, 3);
    EXPECT_EQ(Selected(), &Object(kCounter));
}

TEST_F(PlacingTest, PansPinchesAndBlockedTapsSelectNothing) {
    Open();
    PlaceObjectManager::SetDontAllowTap();
    Tap(kShelfCell);
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());
    m_Driver->Drag(PointOf(kShelfCell), PointOf(kShelfCell) + Vec2(60, 0), 0.3f);
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());

    // The pan must come to rest first, because Tap works out its point from the view at that
    // moment.
    m_Driver->Wait(2);
    Tap(kShelfCell + Cell(-1, 1));
    EXPECT_EQ(Selected(), &Object(kShelf)) << "a tall object is hit through the cell that it hides";
    // With the shelf selected, a pinch must neither end edit mode nor move the shelf.
    Play("pinch 1.2");
    EXPECT_TRUE(PlaceObjectManager::IsInEditMode());
    EXPECT_EQ(SavedCell(kShelf), kShelfCell);
}

TEST_F(PlacingTest, BuildsPaysRemovesAndPutsBackForFree) {
    // Without customers no sale can add coins, so the balance shows the price alone.
    Open([] { GameInstance::m_CanSpawnCustomer = false; });
    BigNumberValue left = CPlayerData::m_CoinValue;
    // The cost at level 0 is the price of building the object.
    left.ReduceValue(InventoryBase::GetShelfData(Plant)->GetUpgradeMoneyCost(0));
    Build(Plant, kFreeCell);
    ASSERT_EQ(Layout().size(), kObjectCount + 1);
    EXPECT_EQ(SavedCell(kObjectCount), kFreeCell);
    EXPECT_EQ(CPlayerData::m_CoinValue, left);
    ASSERT_TRUE(m_Driver->RunUntil([] { return Object(kObjectCount).GetShelfLevel() == 1; }));

    ASSERT_EQ(Selected(), &Object(kObjectCount));
    // With true, the exit puts the selected plant into storage, so its layout entry goes but its
    // record stays.
    Manager().ExitEditMode(true);
    EXPECT_EQ(Layout().size(), kObjectCount);
    EXPECT_EQ(InventoryBase::GetUnplacedShelfCount(Plant), 1);

    // The stored plant is used before a new one is made: it stands at level 1 at once, the created
    // count stays 1 and no coins are taken.
    Build(Plant, kEmptyCell);
    EXPECT_EQ(Object(kObjectCount).GetShelfLevel(), 1);
    EXPECT_EQ(InventoryBase::GetCreatedShelfCount(Plant), 1);
    EXPECT_EQ(CPlayerData::m_CoinValue, left);
}

TEST_F(PlacingTest, RefusesInOrder) {
    Open();
    CPlayerData::m_CoinValue = {};
    CPlayerData::m_GemAmount = 0;
    // With no coins, no gems and a shop at its limit, several reasons can hold at once, and each
    // case shows which is given first. The plant gets as far as the coin check, so the limit on
    // shelves does not stop a decoration.
    const std::pair<EPlacedObjectIndex, EDenyActionIndex> cases[] = {
        {GiantShelf, EDenyActionIndex::NotEnoughMainCounterLevel},
        {SmallShelf, EDenyActionIndex::MaxObjectCount},
        {Plant, EDenyActionIndex::NotEnoughMoney},
        {Builder, EDenyActionIndex::NotEnoughGem}};
    for (const auto& [kind, reason] : cases) {
        Manager().StartPlacingNewBuilding(kind);
        EXPECT_EQ(Manager().EvaluateCreateNewObject(), reason) << EnumName(kind);
    }
    EXPECT_EQ(Layout().size(), kObjectCount);
}

TEST_F(PlacingTest, ANewObjectCanBeGivenUp) {
    Open();
    Tap(kShelfCell);
    // The counter blocks this cell, so the confirm tap builds nothing and create mode goes on.
    Build(Plant, kCounterCell);
    EXPECT_TRUE(Object(kShelf).GetNode().IsActiveSelf()) << "the object that was selected stays hidden";
    EXPECT_TRUE(PlaceObjectManager::IsInCreateMode());
    Play("tap PlacementCancel");
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());

    Manager().StartPlacingNewBuilding(Plant);
    Tap(kEmptyCell);
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());
    EXPECT_EQ(Layout().size(), kObjectCount);
}

TEST_F(PlacingTest, GemsAreSpentOnlyWhenTheBackendAgrees) {
    Open();
    const int gems = CPlayerData::m_GemAmount, price = InventoryBase::GetShelfData(Bonsai)->GetUpgradeGemCost(0);
    Build(Bonsai, kFreeCell);
    // The purchase is checked only after a second, which leaves time for the backend to answer.
    m_Driver->Wait(1);
    EXPECT_EQ(Layout().size(), kObjectCount + 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, gems - price);

    // Set before the backend stops, because the purchase that follows is meant to fail.
    m_ErrorsExpected = true;
    m_Driver->GetGame().EmbeddedBackend()->Stop();
    Build(Bonsai, kEmptyCell);
    m_Driver->Wait(1);
    EXPECT_EQ(Layout().size(), kObjectCount + 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, gems - price);
    // After the refusal the preview must still follow a finger, here from (36, 0) to (33, 0).
    DragPreviewTo(kEmptyCell - Cell(3, 0));
    EXPECT_EQ(Manager().GetPreview().GetCurrentCoordinate(), kEmptyCell - Cell(3, 0)) << "the floor is deaf";
}

TEST_F(PlacingTest, ADecorationThatWasMovedStillGetsBuilt) {
    Open([this] {
        Own(Plant, 0, kEmptyCell);
        InventoryBase::StartShelfUpgrade(kObjectCount);
        // Starting at minus 30 seconds keeps the build from finishing while the plant is selected
        // and dragged.
        InventoryBase::AddShelfUpgradeTimePassed(kObjectCount, -30);
    });
    Tap(kEmptyCell);
    DragPreviewTo(kCounterCell);
    Tap(kFreeCell);
    ASSERT_TRUE(Object(kObjectCount).IsShelfUpgading());
    EXPECT_TRUE(m_Driver->RunUntil([] { return Object(kObjectCount).GetShelfLevel() == 1; }));
}

TEST_F(PlacingTest, AMissingMainCounterMustBePlaced) {
    Open([] {
        // The layout has lost it, but the record of its level is still there.
        Layout().erase(Layout().begin());
        CPlayerData::m_ShelfInventoryDataList.erase(CPlayerData::m_ShelfInventoryDataList.begin());
        // An inventory entry names its object by layout index, and the erased counter moved the
        // others down by one.
        for (ShelfInventoryData& entry : CPlayerData::m_ShelfInventoryDataList) --entry.shelfIndex;
    });
    // Nothing was tapped before this, so the load itself must have begun placing the counter. The
    // steps that follow each try to leave create mode, and none may succeed.
    DragPreviewTo(kCounterCell);
    Tap(kEmptyCell);
    Tap(kShelfCell);
    Manager().OnPressCancelCreateBuilding();
    // As every screen does that opens over the floor.
    Manager().ExitEditMode(false);
    Play("away 120\nwait 0.5\ntap ClaimButton\nwait 0.5");
    ASSERT_TRUE(PlaceObjectManager::IsInCreateMode());
    EXPECT_TRUE(ShowsNode("PlaceButton"));
    for (const char* button : {"PlacementCancel", "RemoveButton", "BuildButton"}) EXPECT_FALSE(ShowsNode(button));

    Play("tap PlacementConfirm");
    // The counter now comes last in the layout, and its old record is used again, so the created
    // count stays 1.
    EXPECT_EQ(Layout().back(), (PlacedObjectData{Ordinal(MainCounter), 0, kCounterCell.x, kCounterCell.y}));
    EXPECT_EQ(InventoryBase::GetCreatedShelfCount(MainCounter), 1);
    EXPECT_TRUE(InventoryBase::HasPlacedShelf(MainCounter, 1));
}

}  // namespace
}  // namespace mg
