/*
 * Plays the restock screen of a delivery vehicle: filling an order, paying on Send, waiting or
 * paying gems, and collecting into storage. OpenOrder prepares the queue of vehicle 0 and opens
 * its screen, and the tests then read the result from that queue, the coins and the stock. The
 * expected sums follow from a full load of 300 packs at 8 coins, which is 2,400.
 */
#include "engine/scene/Scene.h"
#include "screens/stock/RestockScreen.h"
#include "screens/stock/StockTest.h"
#include "shop/ShopGameMode.h"

namespace mg {
namespace {

// The bike carries 300, takes 150 s, and pays 8 for a basic pack.
class RestockScreenTest : public StockTest {
protected:
    void OpenOrder(
        int packs, const std::function<void()>& arrange = [] {}) {
        OpenShop([&] {
            // The prepared queue is emptied first, so the order holds just what the test asks for;
            // with 0 packs it stays empty.
            CPlayerData::m_RestockQueueList[0].itemList.clear();
            if (packs > 0) InventoryBase::RestockQueueAddItem(0, kPack, packs);
            arrange();
        });
        ShopGameMode::OpenRestockScreen(0);
        Play("wait 0.5");
    }

    static const RestockQueue& Order() { return InventoryBase::GetRestockQueue(0); }
};

TEST_F(RestockScreenTest, OrdersSendsAndCollects) {
    OpenOrder(0);
    Play("tap Send");
    EXPECT_FALSE(Order().isRestocking);

    Play("hold Add_BasicCardPack 6\ntap Send");
    EXPECT_EQ(Coins(), 20'000 - 2'400);
    EXPECT_TRUE(Shows("In Progress"));
    // The tap on Remove comes after the order has left and must change nothing, as the full 300
    // arrive below. The limit of 160 s leaves room for the 150 s trip.
    Play("tap Remove_BasicCardPack\nuntil RestockScreen/Collect 160");
    EXPECT_TRUE(Shows("Delivery Complete!"));

    Play("tap RestockScreen/Collect");
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 5'300);
    EXPECT_TRUE(ShowsNode("Send"));
    EXPECT_TRUE(Shows("300/300 (100%)"));

    Play("tap RestockScreen/Close");
    ExpectFloorTakesTaps();
}

TEST_F(RestockScreenTest, EachShortageOpensItsAnswerAndChargesNothing) {
    OpenOrder(300, [] { CPlayerData::m_GemAmount = 0; });
    // One coin below the 2,400 that the order costs; the exact sum passes further down.
    SetCoins(2'399);
    Play("tap Send\nwait 0.5");
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_FALSE(Order().isRestocking);
    EXPECT_EQ(Coins(), 2'399);

    SetCoins(2'400);
    Play("tap NotEnoughGoldGemScreen/Close\ntap Send\ntap GemFinish\nwait 0.5");
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_TRUE(Order().isRestocking);
    EXPECT_EQ(CallsOf("ValidateGemPurchase"), 0);
}

TEST_F(RestockScreenTest, GemsBringTheDeliveryBackAtOnce) {
    OpenOrder(300);
    Play("tap Send\ntap GemFinish\nuntil RestockScreen/Collect 2");
    EXPECT_EQ(CPlayerData::m_GemAmount, 199);
    Play("back");
    ExpectFloorTakesTaps();
}

TEST_F(RestockScreenTest, AHeldButtonAddsNothingToAnOrderThatHasLeft) {
    OpenOrder(0);
    Play("tap AutoOff");
    PressDown("Add_BasicCardPack");
    // Automatic restock sends the order while the finger is still down. Had the count grown in the
    // 3 s after that, it would no longer match the coins paid.
    ASSERT_TRUE(m_Driver->RunUntil([] { return Order().isRestocking; }, 4));
    Play("wait 3");
    Release();
    EXPECT_EQ(Coins(), 20'000 - 8 * Order().itemList.at(0).count);
}

TEST_F(RestockScreenTest, AutomaticRestockRunsWhileHiddenAndWaitsQuietlyForCoins) {
    OpenOrder(300);
    SetCoins(5'000);
    // 330 s hold two trips of 150 s. They cost 4,800 of the 5,000 coins and bring 600 packs, and
    // the 200 left cannot pay for a third.
    Play("tap AutoOff\nback\nwait 330");
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 5'600);
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(Order().isRestocking);
    EXPECT_FALSE(Shows("Not enough coins"));

    SetCoins(2'400);
    Play("wait 3");
    EXPECT_TRUE(Order().isRestocking);
}

TEST_F(RestockScreenTest, FollowsAnUpgradeToItsLargerCapacity) {
    OpenOrder(300, [] { InventoryBase::StartRestockerUpgrade(0); });
    EXPECT_TRUE(Shows("Upgrading"));
    EXPECT_FALSE(ShowsNode("Send"));
    Play("tap GemFinish\nwait 0.5\ntap InstantGemUpgradeScreen/Close\nuntil Send 30");
    EXPECT_TRUE(Shows("Level 2"));
    // The percentage is cut off, not rounded: 300 of 320 is 93.75.
    EXPECT_TRUE(Shows("300/320 (93%)"));
}

TEST_F(RestockScreenTest, GoNextSkipsLockedVehiclesAndGoesRound) {
    // The swap leaves vehicles 0 and 3 unlocked with a locked gap between them, so one press must
    // jump from 0 to 3 and the next wrap round to 0.
    OpenOrder(0, [] { std::swap(CPlayerData::m_RestockerList[1].level, CPlayerData::m_RestockerList[3].level); });
    const RestockScreen& screen = *Scene::FindAll<RestockScreen>().front();
    for (const auto& [button, vehicle] : {std::pair("GoNext", 3), {"GoNext", 0}, {"GoPrevious", 3}}) {
        Play(fmt::format("tap {}", button));
        EXPECT_EQ(screen.GetCurrentSelectedShelfIndex(), vehicle) << button;
    }
}

}  // namespace
}  // namespace mg
