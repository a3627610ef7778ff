/*
 * Checks that selling goods pays coins, empties shelves, and turns sold units into collection
 * packs and points, and that the back key leaves a screen open while the tutorial runs. Each test
 * opens the shop, notes the player's state, calls ShopGameMode directly and compares the
 * differences. The static player data is shared, so only changes since those notes count.
 */
#include "shop/ShopGameMode.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

using ShopGameModeTest = FloorTest;
constexpr EItemType kPack = EItemType::BasicCardPack;

TEST_F(ShopGameModeTest, ASalePaysAndEmptiesTheShelf) {
    Open();
    const int stock = InventoryBase::GetShelfItemList(kShelf).front().count;
    const int coins = CPlayerData::m_CoinValue.ToInt();
    const int price = InventoryBase::GetItemPrice(kPack, kShelf).ToInt();

    const int earning = ShopGameMode::ItemSold(kShelf, kPack, 3).ToInt();
    m_Driver->Frame();
    EXPECT_NEAR(earning, price * 3 * 4.4, 1);
    EXPECT_NEAR(CPlayerData::m_CoinValue.ToInt(), coins + earning, 1);
    EXPECT_EQ(InventoryBase::GetShelfItemList(kShelf).front().count, stock - 3);
}

TEST_F(ShopGameModeTest, SoldGoodsBecomePacksAndPoints) {
    Open();
    // Leftovers from opening the shop would shift the remainders below, so both start at zero.
    CPlayerData::m_StockSoldList[Ordinal(kPack)] = CPlayerData::m_GlobalPointItemWeightSold = 0;
    const ECollectionPackType packType = InventoryBase::ItemTypeToCollectionPackType(kPack);
    const int packsBefore = InventoryBase::GetCollectionPackCount(packType);
    const int pointsBefore = CPlayerData::m_GlobalPointCached;
    // Packs are counted from the start, not per sale: 299 units make none, 1 more completes 300
    // for the first, and 650 add two and leave 50.
    const struct { int amount, packs, left; } sales[] = {{299, 0, 299}, {1, 1, 0}, {650, 3, 50}};
    for (const auto& sale : sales) {
        ShopGameMode::ItemSoldOffline(kPack, sale.amount);
        EXPECT_EQ(InventoryBase::GetCollectionPackCount(packType) - packsBefore, sale.packs);
        EXPECT_EQ(CPlayerData::m_StockSoldList[Ordinal(kPack)], sale.left);
    }
    // The three sales come to 299 + 1 + 650 = 950 units.
    const int weight = 950 * InventoryBase::GetItemWeight(kPack);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached - pointsBefore, weight / 100);
    EXPECT_EQ(CPlayerData::m_GlobalPointItemWeightSold, weight % 100);

    // These goods have no pack of their own.
    constexpr int kPackless = 22;
    ShopGameMode::ItemSoldOffline(static_cast<EItemType>(kPackless), 310);
    EXPECT_EQ(CPlayerData::m_StockSoldList[kPackless], 10);
}

TEST_F(ShopGameModeTest, TheBackKeyWaitsForTheTutorialToEnd) {
    Open();
    ShopGameMode::OpenShelfRestockerInfoScreen(kShelf, true, false);
    CPlayerData::m_HasFinishedTutorial = false;
    Play("back\nwait 0.2");
    EXPECT_TRUE(ShowsNode("ShelfRestockerInfoScreen/Close"));
    CPlayerData::m_HasFinishedTutorial = true;
    Play("back\nwait 0.2");
    EXPECT_FALSE(ShowsNode("ShelfRestockerInfoScreen/Close"));
}

}  // namespace
}  // namespace mg
