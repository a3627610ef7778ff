/*
 * Builds, moves, turns, upgrades and removes objects through the build screens, with touches on a
 * small prepared shop. OpenQuiet keeps customers away, so balances can be compared exactly, and
 * its callback changes the save data before the shop opens. Most checks read the placed objects
 * back through Layout, where a new object is appended after the kObjectCount that the shop starts
 * with.
 */
#include "screens/ShopScreensTest.h"
#include "screens/build/BuildObjectScreen.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;
using testing::ElementsAre;

class BuildScreensTest : public ShopScreensTest {
protected:
    // Level 2 allows more objects than the small shop has.
    static void RaiseCounter() {
        InventoryBase::UpgradeShelfLevel(1, kCounter, MainCounter);
        CPlayerData::m_IsRoomUnlocked[1] = true;
    }

    // Lists the siblings of RotateButton in child order, so that node has to exist whenever this
    // is called. Each button's own switch is read, not whether the row around it is visible.
    static std::vector<std::string> Actions() {
        std::vector<std::string> names;
        for (const auto& button : Scene::Root().FindDescendant("RotateButton")->Parent()->Children()) {
            if (button->IsActiveSelf()) names.push_back(button->Name());
        }
        return names;
    }
};

TEST_F(BuildScreensTest, BuildsMovesTurnsAndRemovesByTouch) {
    OpenQuiet();
    const int coins = Coins();
    // Level 0 stands for an object not yet built, so this is the price of the first one.
    const int price = InventoryBase::GetShelfData(TrashCan)->GetUpgradeMoneyCost(0).ToInt();
    Press({"BuildButton", "BuildObjectSliderScreen/Tab2", "Row_TrashCan"});
    EXPECT_FALSE(IsOpen("BuildObjectSliderScreen"));
    EXPECT_THAT(Actions(), ElementsAre("RemoveButton", "RotateButton", "PlaceButton"));
    DragPreviewTo(kFreeCell);
    Press({"PlaceButton"});
    ASSERT_EQ(Layout().size(), kObjectCount + 1);
    EXPECT_EQ(Coins(), coins - price);
    // After this wait PlaceButton is gone, while the object is still selected and can be turned
    // and moved straight away.
    Play("wait 10");

    EXPECT_THAT(Actions(), ElementsAre("RemoveButton", "RotateButton"));
    const Cell across(36, 4);
    Press({"RotateButton"});
    DragPreviewTo(across);
    // The 1 is the rotation after a single press. The object is found at the back because it was
    // placed last.
    EXPECT_EQ(Layout().back(), (PlacedObjectData{Ordinal(TrashCan), 1, across.x, across.y}));

    Play("wait 0.4");
    Select(across);
    Press({"RemoveButton"});
    EXPECT_EQ(Layout().size(), kObjectCount);

    // With no coins left, a second trash can can only come from storage, where removing the first
    // has put it.
    SetCoins(0);
    Press({"BuildButton", "BuildObjectSliderScreen/Tab2"});
    EXPECT_TRUE(Shows("In storage: 1"));
    Press({"Row_TrashCan"});
    DragPreviewTo(kFreeCell);
    Press({"PlaceButton"});
    EXPECT_EQ(Layout().size(), kObjectCount + 1) << "a stored object is placed for nothing";
}

TEST_F(BuildScreensTest, MovingAShelfLeavesTheDoneButtonUntilItIsPressed) {
    OpenQuiet();
    Select(kShelfCell);
    EXPECT_TRUE(Shows("Small Shelf (Level 1)"));
    EXPECT_THAT(Actions(), ElementsAre("InfoButton", "RotateButton", "UpgradeButton", "RefillButton"));
    EXPECT_FALSE(ShowsNode("BuildButton"));
    // The first drag starts an edit that outlasts it: the usual buttons stay away until
    // DoneEditButton is pressed.
    DragPreviewTo(kFreeCell);
    EXPECT_FALSE(ShowsNode("ResearchButton"));
    Press({"DoneEditButton"});
    EXPECT_TRUE(ShowsNode("ResearchButton"));
    EXPECT_FALSE(ShowsNode("DoneEditButton"));
}

TEST_F(BuildScreensTest, ALockedCardIgnoresThePressButAShortageDoesNot) {
    OpenQuiet();
    SetCoins(0);
    // Keep the reference: the list fills as events arrive, and a copy taken here would stay empty.
    const auto& shortages = RecordShortages();
    Press({"BuildButton", "Row_SmallShelf"});
    EXPECT_TRUE(Shows("Upgrade Main Counter to level 4")) << "the counter's level wins over coins and the limit";
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());

    Press({"Row_SmallShelf/Info"});
    EXPECT_TRUE(Shows(InventoryBase::GetShelfData(SmallShelf)->GetDescription()));

    Press({"BuildObjectSliderScreen/Tab2", "Row_TrashCan"});
    DragPreviewTo(kFreeCell);
    Press({"PlaceButton"});
    // Exactly one entry, so the press on the locked card, also made without coins, has reported no
    // shortage.
    EXPECT_THAT(shortages, ElementsAre(ECurrencyType::Gold));
    EXPECT_EQ(Layout().size(), kObjectCount);
}

TEST_F(BuildScreensTest, DuringTheTutorialOnlyTheSmallShelfCanBePicked) {
    OpenQuiet();
    // The shop holds one of each in storage, so the shelf's card is not locked as in the test
    // above, and what tells the two apart is the tutorial.
    InventoryBase::CreateNewShelfLevel(SmallShelf, 1);
    InventoryBase::CreateNewShelfLevel(SmallTable, 1);
    Press({"BuildButton"});
    CPlayerData::m_HasFinishedTutorial = false;
    Press({"Row_SmallTable"});
    EXPECT_FALSE(PlaceObjectManager::IsInCreateMode());
    Press({"Row_SmallShelf"});
    EXPECT_TRUE(PlaceObjectManager::IsInCreateMode());
}

TEST_F(BuildScreensTest, TheCatalogueGoesToItsTargetAndGivesTheFloorBack) {
    OpenQuiet(RaiseCounter);
    const auto buildable = InventoryBase::GetObjectRequiredToUpgradeMainCounter(2);
    // Ends the test early if nothing is required, since the badge's number would then prove
    // nothing.
    ASSERT_FALSE(buildable.empty());
    const auto badge = Scene::Root().FindDescendant("BuildButton")->Find("Badge");
    EXPECT_EQ(badge->GetInChildren<UIText>()->Text(), std::to_string(buildable.size()));

    ShopGameMode::OpenBuildObjectScreen(LuckyCatStatue);
    Play("wait 2");
    EXPECT_TRUE(ShowsNode("Row_LuckyCatStatue/Build")) << "the last card of the last tab";
    Press({"BuildObjectSliderScreen/Close"});
    // A tap that selects a shelf shows that closing the catalogue has given touches back to the
    // floor.
    Select(kShelfCell);
    EXPECT_EQ(Selected(), &Object(kShelf));
}

TEST_F(BuildScreensTest, ThePagedCatalogueHasNoEmptyPage) {
    OpenQuiet();
    auto& screen = *Scene::FindAll<BuildObjectScreen>().front();
    screen.OpenBuildObjectScreen(None);
    screen.OnPressSelectCategory(1);
    // One step back from where the category opens leads to the last page, which has to hold a card
    // and not be a leftover.
    screen.OnPressPreviousPage();
    Play("wait 0.4");
    EXPECT_TRUE(Shows("6/6"));
    EXPECT_TRUE(ShowsNode("BuildObjectScreen/Row_LuckyCatStatue"));
}

TEST_F(BuildScreensTest, TheProgressListIsSortedAndFollowsARenumberedObject) {
    OpenQuiet([&] {
        Own(TrashCan, 1, {36, 4});
        Own(SmallRack, 1, kFreeCell);
        RaiseCounter();
    });
    // Owned second, the rack comes right after the trash can, which has index kObjectCount.
    // Removing the trash can below moves the rack down by one.
    PlacedObjectDisplay& rack = Object(kObjectCount + 1);
    rack.StartShelfUpgrade();
    Vehicle(0).StartUpgrade();
    // Leaves four seconds, so that the bike's job ends before the rack's and has to be sorted to
    // the top.
    Vehicle(0).AddUpgradeTimePassed(Vehicle(0).GetUpgradeTimeLeft() - 4);
    ShopGameMode::OpenBuildProgressListScreen();
    Play("wait 0.4");
    EXPECT_EQ(Scene::Root().FindDescendant("Job0")->GetInChildren<UIText>()->Text(), "Bike");

    Select({36, 4});
    // The job was listed under the rack's old index and must still lead to the same object once
    // the numbers have shifted.
    Press({"RemoveButton", "Job1"});
    EXPECT_EQ(Selected(), &rack);

    // With the 1.6 seconds waited above, this passes the bike's remaining four. Its row goes away,
    // and the rack's stays under the name Job1.
    Play("wait 3");
    EXPECT_FALSE(Scene::Root().FindDescendant("Job0")->IsActiveSelf());
    EXPECT_TRUE(Scene::Root().FindDescendant("Job1")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace mg
