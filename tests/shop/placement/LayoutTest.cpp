/*
 * Checks what the shop makes of a saved layout when it loads, clears or removes its objects, and
 * how upgrade timers run. Most tests change the player's state inside Open, so that the load meets
 * it, and then compare the layout, the inventory records and the objects on the floor. These three
 * share their indices, so a dropped entry must move the later ones down in all of them.
 */
#include "core/player/GameInstance.h"
#include "shop/placement/FloorTest.h"

namespace mg {
namespace {

using enum EPlacedObjectIndex;
using LayoutTest = FloorTest;

int CountOnFloor(EPlacedObjectIndex kind) {
    return std::ranges::count(CPlayerData::m_PlacedObjectDataList, Ordinal(kind), &PlacedObjectData::m_ObjectIndex);
}

TEST_F(LayoutTest, AFreshShopHasACounterAndTwoBuilders) {
    // Each entry holds kind, orientation, x and y. The Middling shop is prepared later so that
    // clearing has something to undo.
    const std::vector<PlacedObjectData> fresh{{0, 0, 33, 6}, {10000, 0, 31, 8}, {10000, 0, 38, 8}};
    Start(kSkipTutorial);
    EXPECT_EQ(Layout(), fresh);

    PrepareShop(*m_Driver, ShopSize::Middling);
    Manager().ClearAllPlacedObject();
    EXPECT_EQ(Layout(), fresh);
    EXPECT_EQ(InventoryBase::GetMainCounterLevel(), 1);
    EXPECT_EQ(InventoryBase::GetAvailableBuilderCount(), 2);
    EXPECT_EQ(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::PackStorageLimit), 0);
    // The counter stands in row 6, so the place in front of it is in row 5.
    EXPECT_EQ(PlaceObjectManager::GetRandomAreaOfInterestCoord().y, 5) << "only the counter sells";
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());
}

TEST_F(LayoutTest, ALoadDropsTheEarliestObjectsBeyondTheLimit) {
    // Customers stay out, as a sale would change the stock that is compared below.
    Open([] { GameInstance::m_CanSpawnCustomer = false; });
    const int stock = InventoryBase::GetStockAmount(EItemType::BasicCardPack);
    const int onShelf = InventoryBase::GetShelfItemList(kShelf).at(0).count;
    Own(SmallShelf, 1, kFreeCell);
    // The seventh entry makes the load drop the shelf at index 3. Later entries move down by one,
    // so the added shelf goes from 6 to 5, and the dropped shelf's packs return to stock.
    Manager().LoadPlacedObject();

    ASSERT_EQ(Layout().size(), kObjectCount);
    EXPECT_NE(SavedCell(kShelf), kShelfCell);
    EXPECT_EQ(SavedCell(kObjectCount - 1), kFreeCell);
    EXPECT_EQ(InventoryBase::GetStockAmount(EItemType::BasicCardPack), stock + onShelf);
    EXPECT_EQ(InventoryBase::GetCreatedShelfCount(SmallShelf), 2);
    for (int index = 0; index < kObjectCount; ++index) {
        EXPECT_EQ(Object(index).GetShelfIndex(), index);
        EXPECT_EQ(CPlayerData::m_ShelfInventoryDataList[index].shelfIndex, index);
    }
    EXPECT_TRUE(InventoryBase::GetShelfItemList(kObjectCount - 1).empty());
}

TEST_F(LayoutTest, ALoadReturnsAnObjectThatStandsNowhereToStorage) {
    Open([this] {
        Own(Plant, 1, kFreeCell);
        // Own writes a record and a layout entry, but this second record claims to be placed
        // without an entry. Only this one goes to storage, so the count is 1 and not 2.
        CPlayerData::m_ShelfLevelDataList.push_back({.isPlaced = true, .objectIndex = Ordinal(Plant), .level = 1});
    });
    EXPECT_EQ(InventoryBase::GetUnplacedShelfCount(Plant), 1);
}

TEST_F(LayoutTest, AForcedRemovalLeavesOneCounterAndNoBoosts) {
    Open([] {}, ShopSize::Middling);
    ASSERT_GT(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::PackStorageLimit), 0);
    GameInstance::m_ForceRemoveAllPlacedShelf = true;
    RebuildShop(*m_Driver);
    // The counter returns to its starting cell but keeps its level of 8.
    EXPECT_EQ(Layout(), (std::vector<PlacedObjectData>{{0, 0, 33, 6}}));
    EXPECT_EQ(Object(kCounter).GetShelfLevel(), 8);
    EXPECT_EQ(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::PackStorageLimit), 0);
    EXPECT_FALSE(PlaceObjectManager::IsInEditMode());

    Object(kCounter).StartShelfUpgrade();
    Manager().RemoveAllPlacedObject();
    EXPECT_EQ(CountOnFloor(MainCounter), 1);
    EXPECT_EQ(InventoryBase::GetCreatedShelfCount(MainCounter), 1);
}

TEST_F(LayoutTest, AShelfIsReachableWhileItsFrontIsFree) {
    Open([this] {
        // The plants fill (31, 1) and (32, 1), the cells in front of the shelf at index 3, so only
        // indices 0, 4 and 5 stay reachable.
        Own(Plant, 1, kShelfCell + Cell(0, -1));
        Own(Plant, 1, kShelfCell + Cell(1, -1));
    });
    EXPECT_THAT(Manager().GetShelfIndexWIthValidAreaOfInterest(),
                testing::ElementsAre(kCounter, kOtherShelf, kOtherShelf + 1));
    EXPECT_EQ(Manager().OverlappedAreaInterest(SavedCell(kOtherShelf) + Cell(0, -1)), &Object(kOtherShelf));
}

TEST_F(LayoutTest, TimersRunInPlayAndWhileAway) {
    Open([] {}, ShopSize::Middling);
    PlacedObjectDisplay &first = Object(kShelf), &second = Object(kOtherShelf), &counter = Object(kCounter);
    for (PlacedObjectDisplay* object : {&first, &second, &counter}) object->StartShelfUpgrade();
    // One second is left for each shelf, which the limit of 1.1 seconds below just covers. The
    // counter has far more to go and finishes during the time away.
    for (PlacedObjectDisplay* object : {&first, &second}) object->AddUpgradeTimePassed(object->GetUpgradeTime() - 1);
    EXPECT_EQ(InventoryBase::GetAvailableBuilderCount(), 0);

    ASSERT_TRUE(m_Driver->RunUntil([&] { return !first.IsShelfUpgading(); }, 1.1f));
    EXPECT_THAT(PlaceObjectManager::GetUpgradedPlacedObject(), testing::ElementsAre(&first, &second));
    EXPECT_EQ(counter.GetUpgradeTimePassed(), 1);

    m_Driver->Away(10.0 * counter.GetUpgradeTime());
    m_Driver->Wait(2);
    EXPECT_EQ(counter.GetShelfLevel(), 9);
    EXPECT_EQ(PlaceObjectManager::GetCurrentUpgradingObjectCount(), 0);
}

TEST_F(LayoutTest, TheFullShopSurvivesItsLoad) {
    Open([] {}, ShopSize::Full);
    // The limit that cuts the small shop to six objects has to be higher here.
    EXPECT_EQ(PlaceObjectManager::GetPlacedObjectList().size(), 200);
    EXPECT_EQ(PlaceObjectManager::GetPlacedObjectWithHighestLevel(SmallShelf), &Object(kShelf));
}

}  // namespace
}  // namespace mg
