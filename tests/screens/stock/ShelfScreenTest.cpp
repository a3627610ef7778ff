/*
 * Plays the refill screen, which moves items between storage and a shelf by taps, holds and
 * automatic refill. OpenCounter puts given stock on the main counter and opens the screen from the
 * shop floor; the tests then compare the shelf's lines, in order, with the expected ones. Sales
 * are made by calling ShopGameMode::ItemSold, so that they fall at a chosen moment of a hold.
 */
#include "core/ui/IndicatorManager.h"
#include "engine/scene/Scene.h"
#include "screens/stock/ShelfScreen.h"
#include "screens/stock/StockTest.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

using Lines = std::vector<ShelfStockItem>;

// The main counter is shelf 0, and holds 600.
class ShelfScreenTest : public StockTest {
protected:
    void OpenCounter(
        const Lines& stock = {}, const std::function<void()>& arrange = [] {}) {
        OpenShop(arrange);
        // Set after OpenShop, which empties the shelves before it rebuilds the shop. The stock is
        // written straight to the shelf, so storage keeps its full 5,000 packs.
        CPlayerData::m_ShelfInventoryDataList[0].itemList = stock;
        Play("tap Object_0\ntap RefillButton\nwait 0.5");
    }

    static bool ShowsArrowOn(const std::string& nodeName) {
        return std::ranges::any_of(Scene::FindAll<ArrowIndicatorUI>(), [&](const ArrowIndicatorUI* arrow) {
            // An arrow counts when it is active and hangs directly under the named node; arrows
            // that are switched off are passed over.
            return arrow->IsActiveAndEnabled() && arrow->GetNode().Parent()->Name() == nodeName;
        });
    }

    static Lines OnShelf(int index = 0) { return InventoryBase::GetShelfItemList(index); }
    static ShelfScreen& Refill() { return *Scene::FindAll<ShelfScreen>().front(); }
};

TEST_F(ShelfScreenTest, TapsMoveTenAndAHoldSpeedsUpUntilTheShelfIsFull) {
    OpenCounter();
    Play("tap Add_BasicCardPack\ntap Add_BasicCardPack\ntap Remove_BasicCardPack");
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 10}}));
    EXPECT_TRUE(Shows("10/600 (2%)"));
    EXPECT_TRUE(Shows("$250"));

    // A hold begins at the pace of ten a step, so 0.8 s adds two steps to the 10 already there.
    Play("hold Add_BasicCardPack 0.8");
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 30}}));
    // In steps of ten this would take eight seconds.
    Play("hold Add_BasicCardPack 5.5");
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 600}}));
    EXPECT_TRUE(Shows("4,400"));

    Play("hold Remove_BasicCardPack 6");
    EXPECT_EQ(OnShelf(), Lines{});
    EXPECT_FALSE(ShowsNode("Remove_BasicCardPack"));
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 5000);

    Play("tap ShelfScreen/Close");
    ExpectFloorTakesTaps();
}

TEST_F(ShelfScreenTest, AStepTakesOnlyWhatFitsAndWhatIsInStorage) {
    OpenCounter({{kPack, 593}}, [] {
        SetItemLevel(kBox, 1);
        SetStock(kBox, 50);
        SetStock(kPack, 0);
    });
    // A box takes 3 units of room. With 593 used, two boxes reach 599 and a third would need 602,
    // so the second tap adds nothing.
    Play("tap Add_BasicCardBox\ntap Add_BasicCardBox");
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 593}, {kBox, 2}}));

    SetStock(kBox, 1);
    // Removing ten packs makes room for three more boxes, but storage has one, and that is the
    // limit now.
    Play("tap Remove_BasicCardPack\ntap Add_BasicCardBox");
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 583}, {kBox, 3}}));
    EXPECT_EQ(InventoryBase::GetStockAmount(kBox), 0);
}

TEST_F(ShelfScreenTest, ASaleOfTheLastUnitEndsAHeldRemove) {
    OpenCounter({{kPack, 100}, {kBox, 5}});
    PressDown("Remove_BasicCardPack");
    Play("wait 0.4");
    // The hold has taken 10 of the 100 packs. This sale leaves 50, which with 5 boxes of 3 units
    // makes 65. The next sale takes the rest, and the finger that is still down must not start on
    // the boxes.
    ShopGameMode::ItemSold(0, kPack, 40);
    EXPECT_TRUE(Shows("65/600 (11%)"));
    ShopGameMode::ItemSold(0, kPack, 50);
    Play("wait 2");
    Release();
    EXPECT_EQ(OnShelf(), (Lines{{kBox, 5}}));
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 5010);
}

TEST_F(ShelfScreenTest, AHeldRemoveFollowsItsItemToAnotherSlot) {
    OpenCounter({{kBox, 5}, {kPack, 100}});
    PressDown("Remove_BasicCardPack");
    Play("wait 0.4");
    // Selling out the boxes removes their line, and the packs move from the second slot to the
    // first. A hold that remembered the slot instead of the item would lose them; this one takes
    // its second ten.
    ShopGameMode::ItemSold(0, kBox, 5);
    Play("wait 0.4");
    Release();
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 80}}));
    EXPECT_TRUE(Shows("80"));
}

TEST_F(ShelfScreenTest, TheBackKeyClosesItAndEndsAHold) {
    OpenCounter();
    PressDown("Add_BasicCardPack");
    Play("wait 0.4\nback\nwait 2");
    Release();
    EXPECT_EQ(OnShelf(), (Lines{{kPack, 10}}));
    EXPECT_FALSE(ShowsNode("Add_BasicCardPack"));
    ExpectFloorTakesTaps();
}

TEST_F(ShelfScreenTest, ShowsEveryItemTypeOnTopAndPagesThroughStorage) {
    Lines everything;
    for (int i = 0; i < Ordinal(EItemType::Max); ++i) everything.push_back({static_cast<EItemType>(i), 3});
    OpenCounter(everything);
    // A step of ten takes the 3 that are there, and the emptied line disappears, while the others
    // keep their order.
    Play("tap Remove_SaltvaneJPPack");
    everything.pop_back();
    EXPECT_EQ(OnShelf(), everything);

    EXPECT_FALSE(ShowsNode("PageBack"));
    Play("tap PageNext");
    EXPECT_TRUE(ShowsNode("Add_GhostPack"));
    EXPECT_FALSE(ShowsNode("Add_BasicCardPack"));
    EXPECT_FALSE(ShowsNode("PageNext"));
}

TEST_F(ShelfScreenTest, GoNextVisitsEveryShelfAndNothingElse) {
    OpenCounter();
    std::vector<int> visited;
    // There are four shelves, so four presses go once round. The order is left open, but
    // GoPrevious must lead back to the shelf visited before the last.
    for (int press = 0; press < 4; ++press) {
        Play("tap GoNext");
        visited.push_back(Refill().GetCurrentSelectedShelfIndex());
    }
    EXPECT_THAT(visited, testing::UnorderedElementsAre(0, 3, 4, 5));
    Play("tap GoPrevious");
    EXPECT_EQ(Refill().GetCurrentSelectedShelfIndex(), visited[2]);
}

TEST_F(ShelfScreenTest, ALockedItemLeadsToResearchAndAMissingOneToTheOrder) {
    OpenCounter({}, [] { SetStock(kPack, 0); });
    Play("tap Add_RareCardPack\nwait 0.5");
    EXPECT_TRUE(ShowsArrowOn("Row_RareCardPack"));

    // Adding an item that is unlocked but out of stock brings up a pop-up whose GoRestock leads to
    // the order screen, and GoShelf leads back without that pop-up.
    Play("tap ItemUnlockSliderScreen/Close\ntap Add_BasicCardPack\ntap GoRestock\nwait 0.5");
    EXPECT_FALSE(ShowsNode("ShelfScreen/TopPanel"));
    EXPECT_TRUE(ShowsArrowOn("Add_BasicCardPack"));

    Play("tap GoShelf\nwait 0.5");
    EXPECT_TRUE(ShowsNode("ShelfScreen/TopPanel"));
    EXPECT_FALSE(ShowsNode("NotEnoughStock"));
}

TEST_F(ShelfScreenTest, AutomaticRefillSharesTheRoomAndRunsWhileHidden) {
    OpenCounter({}, [] { SetStock(kBox, 25); });
    Play("wait 3");
    EXPECT_EQ(OnShelf(), Lines{});

    // The 25 boxes are all that storage has. They take 75 units, which with 60 packs makes 135 of
    // 600; 22.5% is shown as 22%.
    Play("tap AutoOff\nwait 0.6");
    EXPECT_EQ(OnShelf(), (Lines{{kBox, 25}, {kPack, 60}}));
    EXPECT_TRUE(Shows("135/600 (22%)"));

    Play("back\nwait 30");
    for (const int shelf : {0, 3, 4, 5}) {
        EXPECT_EQ(InventoryBase::GetShelfCurrentCapacity(shelf), InventoryBase::GetShelfMaxCapacity(shelf)) << shelf;
    }
}

TEST_F(ShelfScreenTest, WhatWasSoldDuringTimeAwayCannotBeTakenBackOffTheShelf) {
    OpenCounter({{kPack, 20}});
    // With automatic refill on, the shelf could be filled again after the sales, and the check for
    // an empty shelf would not hold.
    CPlayerData::m_AutoRefillEnabled = false;
    Play("away 3600\ntap ClaimButton\nwait 0.5");
    ASSERT_EQ(InventoryBase::GetShelfCurrentCapacity(0), 0);
    EXPECT_TRUE(ShowsNode("Add_BasicCardPack"));
    EXPECT_FALSE(ShowsNode("Remove_BasicCardPack"));
}

}  // namespace
}  // namespace mg
