/*
 * Covers the shop's inventory rules: level tables, prices, construction, shelf stock, restocking,
 * research and timers. Tests act through static inventory calls, whose state lives in the static
 * player data, while the fake floor reports what stands in the shop. The two must agree, since a
 * shelf index means both a position in the fake's list and an entry in the stored inventory.
 * Placing an object through the fixture's helper keeps them in step.
 */
#include "InventoryFixture.h"
#include "core/flow/CGameManager.h"

namespace mg {
namespace {

using Base = InventoryBase;
using Kind = EPlacedObjectIndex;
using enum EItemType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

BigNumberValue Coins(float amount) { return BigNumberValue::FromFloat(amount); }

class Inventory : public InventoryFixture {
protected:
    void Place(Kind kind, int level) {
        // The level record is created first, then the object is placed under the next free index.
        // That index is the count before the push, so it equals the object's position in the
        // fake's list. Calling only the first step gives an object that is owned but stored.
        Base::CreateNewShelfLevel(kind, level);
        Base::OnShelfPlaced(m_Floor.GetPlacedObjectCount(), kind, level);
        m_Floor.objects.push_back({.shelfData = Base::GetShelfData(kind), .level = level});
    }
};

TEST_F(Inventory, LevelsBeyondAListReadItsLastEntryAndEmptyListsTheirDefault) {
    ShelfData shelf;
    // An empty list yields a default chosen per field, here 1000 copies, no boost and 100,000 for
    // the restock time, so that a gap in the data does not break a lookup.
    EXPECT_EQ(shelf.GetBuildingLimit(3), 1000);
    EXPECT_EQ(shelf.GetBoostData(3), BoosterData{});
    EXPECT_EQ(RestockerData{}.GetRestockTime(1), 100'000);
    shelf.capacityList = {1, 2, 3};
    // Levels index the list from zero: level 1 reads the second entry, and level 7 is held at the
    // third.
    EXPECT_EQ(shelf.GetShelfCapacityMax(1), 2);
    EXPECT_EQ(shelf.GetShelfCapacityMax(7), 3);
}

TEST_F(Inventory, CostsAndTheHighestLevelFollowTheGameManager) {
    CGameManager& manager = *CGameManager::Instance();
    ShelfData shelf;
    shelf.upgradeCostList = {Coins(10), Coins(20), Coins(40)};
    manager.m_MoneyCostMultiplierEachLevel = 0.5f;
    // Level 2 costs 40 × (1 + 0.5 × 2) = 80.
    EXPECT_EQ(shelf.GetUpgradeMoneyCost(2), Coins(80));
    manager.m_MoneyCostMultiplierTotal = 2;
    // Level 5 reads the last entry, 40. The two multipliers do not compound: 40 × 2 × (1 + 0.5 ×
    // 5) would be 280.
    EXPECT_EQ(shelf.GetUpgradeMoneyCost(5), Coins(80));

    manager.m_LevelHardLimit = 35;
    EXPECT_EQ(shelf.GetMaxLevel(), 20);
    // Asking for the highest level also writes the lowered limit back into the manager, so this
    // getter has a side effect. With the forced limit off, the cost list decides, and three
    // entries end at level 2.
    EXPECT_EQ(manager.m_LevelHardLimit, 20);
    manager.m_ForceLevelHardLimit = false;
    EXPECT_EQ(shelf.GetMaxLevel(), 2);
}

TEST_F(Inventory, SalePriceRisesFromLevelTwoAndWithTheShelfsBoost) {
    ItemData item;
    item.sellPrice = Coins(100);
    item.priceIncreasePerLevelList = {Coins(500), Coins(500), Coins(1), Coins(2), Coins(4)};
    EXPECT_EQ(item.GetIncreasedSellPrice(1, true), Coins(100));
    // The first two entries are never added, as increases begin with level 2: 100 + 1 + 2 = 103.
    // Level 9 runs past the list and adds just what is there, 1 + 2 + 4 = 7, here without the base
    // price.
    EXPECT_EQ(item.GetIncreasedSellPrice(3, true), Coins(103));
    EXPECT_EQ(item.GetIncreasedSellPrice(9, false), Coins(7));

    Place(Kind::SmallShelf, 1);
    m_Floor.objects[0].priceBoostMultiplier = 2;
    CPlayerData::m_UpgradeItemLevelList[0] = 3;
    const int price = Base::GetItemData(BasicCardPack).GetIncreasedSellPrice(3, true).ToInt();
    EXPECT_EQ(Base::GetItemPrice(BasicCardPack, Base::kNoShelf).ToInt(), price);
    // The shelf's multiplier applies only when the price is asked for that shelf; without a shelf
    // the item's level alone counts.
    EXPECT_EQ(Base::GetItemPrice(BasicCardPack, 0).ToInt(), 2 * price);
    EXPECT_TRUE(Base::GetItemPrice(None, 0).IsEqualZero());
}

TEST_F(Inventory, GemPrices) {
    // Each started block of 300 costs one gem, so 300 costs 1 and 300.5 already costs 2.
    EXPECT_THAT(std::vector({Base::GetGemCostBasedOnTime(0), Base::GetGemCostBasedOnTime(300),
                             Base::GetGemCostBasedOnTime(300.5f)}),
                ElementsAre(0, 1, 2));
    std::vector<int> prices;
    // The builder is created in the loop's increment, after the price was read, so the first price
    // is that for owning none. The price list ends after ten entries and its last one repeats.
    // Eleven builders exist once the loop is done.
    for (int owned = 0; owned < 11; ++owned, Base::CreateNewShelfLevel(Kind::Builder, 1))
        prices.push_back(Base::GetBuilderGemCost());
    EXPECT_THAT(prices, ElementsAre(100, 200, 500, 1000, 2000, 8000, 50'000, 100'000, 500'000, 1'000'000, 1'000'000));
    m_Floor.upgrading = 2;
    EXPECT_EQ(Base::GetAvailableBuilderCount(), 11 - 2 - 2);
}

TEST_F(Inventory, TheMainCounterWaitsForEveryCopyThatMayBeBuilt) {
    Place(Kind::MainCounter, 1);
    const auto required = Base::GetObjectRequiredToUpgradeMainCounter(1);
    ASSERT_THAT(required, Contains(Kind::SmallShelf));
    EXPECT_EQ(required, Base::GetUnlockedShelfWhenUpgradeMainCounter(1));
    EXPECT_THAT(required, Not(Contains(testing::AnyOf(Kind::Builder, Kind::TrashCan))));
    EXPECT_THAT(Base::GetUnlockedItemWhenUpgradeMainCounter(1), ElementsAre(BasicCardPack));
    EXPECT_THAT(Base::GetUnlockedRestockerWhenUpgradeMainCounter(1), ElementsAre(ERestockerType::Bike));

    // The list was taken before anything was built, so it does not shrink while the loop fills
    // each kind up to its current limit. Level 0 is enough for a copy to count.
    for (const Kind kind : required) {
        while (Base::GetCreatedShelfCount(kind) < Base::GetCreatedShelfCountLimit(kind)) Place(kind, 0);
    }
    EXPECT_THAT(Base::GetObjectRequiredToUpgradeMainCounter(1), IsEmpty());
    // With the limit reached, this asks for the counter level that permits one more shelf, which
    // must lie above the present level 1.
    const int next = Base::GetCreateShelfMainCounterLevelRequirement(Kind::SmallShelf);
    ASSERT_GT(next, 1);
    EXPECT_THAT(Base::GetUnlockedShelfWhenUpgradeMainCounter(next), Contains(Kind::SmallShelf));
    EXPECT_EQ(Base::GetCreateShelfMainCounterLevelRequirement(Kind::MainCounter), 0);
}

TEST_F(Inventory, ARemovedObjectKeepsItsLevelAndLaterOnesKeepTheirStock) {
    for (int i = 0; i < 3; ++i) Place(Kind::SmallShelf, 1);
    Base::UpgradeShelfLevel(1, 1, Kind::SmallShelf);
    Base::ShelfAddItem(2, RareCardPack, 7);

    // Removal empties the stock entry but leaves the gap. Moving the last index, 2, into the gap
    // at 1 is a separate step, and it must carry the seven packs along.
    Base::OnShelfRemoved(1, Kind::SmallShelf, 2);
    EXPECT_THAT(Base::GetShelfItemList(1), IsEmpty());
    Base::ReplaceShelfIndex(2, 1);
    EXPECT_TRUE(Base::GetShelfHasItem(1, RareCardPack, 7));
    // The level 2 shelf is no longer placed but stored at its level, so the number created stays
    // at three.
    EXPECT_FALSE(Base::HasPlacedShelf(Kind::SmallShelf, 2));
    EXPECT_EQ(Base::GetShelfLevel(Kind::SmallShelf, true), 2);
    EXPECT_EQ(Base::GetCreatedShelfCount(Kind::SmallShelf), 3);

    // When the floor forbids level updates, removal still drops the inventory entry, but the shelf
    // is not added to the stored ones: their number stays at 1.
    m_Floor.canUpdateLevels = false;
    Base::OnShelfRemoved(1, Kind::SmallShelf, 1);
    EXPECT_EQ(CPlayerData::m_ShelfInventoryDataList.size(), 1u);
    EXPECT_EQ(Base::GetUnplacedShelfCount(Kind::SmallShelf), 1);
}

// The highest level of a kind counts every object of that kind, placed or stored, and no object of another kind.
TEST_F(Inventory, TheHighestLevelReachedIsTheHighestOfItsKindAlone) {
    // The highest small shelf, level 7, is a stored one and is created neither first nor last, so
    // reading only placed objects or only the latest entry would fail.
    Place(Kind::SmallShelf, 2);
    Base::CreateNewShelfLevel(Kind::MediumShelf, 9);
    Place(Kind::SmallShelf, 5);
    Place(Kind::LongTable, 3);
    Base::CreateNewShelfLevel(Kind::SmallShelf, 7);
    Place(Kind::SmallShelf, 1);
    const std::pair<Kind, int> highest[] = {
        {Kind::SmallShelf, 7}, {Kind::MediumShelf, 9}, {Kind::LongTable, 3}, {Kind::GiantShelf, 0}};
    // Entries of no kind are passed over, by the walk of one kind and by the walk of all.
    CPlayerData::m_ShelfLevelDataList.push_back({.objectIndex = -1, .level = 40});
    CPlayerData::m_ShelfLevelDataList.push_back({.objectIndex = 1 << 20, .level = 40});
    Base::CreateNewShelfLevel(Kind::Statue_PiggyB, 2);
    Base::CreateNewShelfLevel(Kind::LuckyCatStatue, 6);
    // Built after the last entry was added, so that both ways of finding the highest level see the
    // same list.
    const Base::ShelfHighestLevels all;
    for (const auto& [kind, level] : highest) {
        EXPECT_EQ(Base::GetShelfHighestLevelReached(kind), level) << EnumName(kind);
        EXPECT_EQ(all.Of(kind), level) << EnumName(kind);
    }
    for (const Kind kind : EnumValues<Kind>())
        EXPECT_EQ(all.Of(kind), Base::GetShelfHighestLevelReached(kind)) << EnumName(kind);
}

TEST_F(Inventory, StockLinesKeepTheirOrderOfArrival) {
    Place(Kind::SmallShelf, 1);
    Base::ShelfAddItem(0, BasicCardBox, 3);
    Base::ShelfAddItem(0, BasicCardPack, 2);
    Base::ShelfAddItem(0, BasicCardBox, 1);
    // The second delivery of boxes joins the existing line, 3 + 1 = 4, and does not move it behind
    // the packs.
    EXPECT_THAT(Base::GetShelfItemList(0),
                ElementsAre(ShelfStockItem{BasicCardBox, 4}, ShelfStockItem{BasicCardPack, 2}));
    EXPECT_EQ(Base::GetShelfCurrentCapacity(0), 4 * Base::GetItemWeight(BasicCardBox) + 2);

    // Taking 5 of 4 boxes removes the line instead of leaving a negative amount. Setting an amount
    // to 0, by contrast, keeps the line, so the shelf still remembers its item.
    Base::ShelfRemoveItem(0, BasicCardBox, 5);
    Base::ShelfSetItem(0, BasicCardPack, 0);
    EXPECT_THAT(Base::GetShelfItemList(0), ElementsAre(ShelfStockItem{BasicCardPack, 0}));
}

TEST_F(Inventory, TheWarehouseDoesNotOverflow) {
    std::ranges::fill(CPlayerData::m_StockCountList, 0);
    Base::AddStock(BasicCardPack, 5);
    // Twice 2,000,000,000 exceeds the largest 32-bit int, 2,147,483,647. A sum that wrapped to a
    // negative number could not stay listed ahead of a stock of 5.
    for (int i = 0; i < 2; ++i) Base::AddStock(RareCardBox, 2'000'000'000);
    EXPECT_THAT(Base::GetAvailableItemType(true), ElementsAre(RareCardBox, BasicCardPack));
}

TEST_F(Inventory, ADeliveryMustBeClaimedBeforeTheSameOrderGoesOutAgain) {
    const RestockQueue& queue = Base::GetRestockQueue(0);
    Base::RestockQueueAddItem(0, BasicCardPack, 10);
    EXPECT_EQ(Base::GetTotalRestockCost(0).ToInt(), 10 * Base::GetItemCost(BasicCardPack).ToInt());

    Base::StartRestockQueue(0);
    Base::AddRestockQueueTimePassed(0, 9);
    // Starting a running order again must not restart it: the time is still 9 afterwards. The
    // claim ends the run but keeps the order's lines, so the same goods can be ordered again.
    Base::StartRestockQueue(0);
    Base::ClaimRestockedItem(0);
    EXPECT_EQ(queue, (RestockQueue{false, true, 9, {{BasicCardPack, 10}}}));
    Base::StopRestockQueue(0);
    // A new run starts from time 0 with the second flag cleared.
    Base::StartRestockQueue(0);
    EXPECT_EQ(queue, (RestockQueue{true, false, 0, {{BasicCardPack, 10}}}));
    Base::ClaimRestockedItem(0);
    Base::StartRestockQueue(0);
    EXPECT_TRUE(queue.isRestocking);
}

TEST_F(Inventory, OneResearchRunsAtATimeAndEndsOnce) {
    Base::StartItemUpgrade(RareCardPack);
    Base::AddItemUpgradeTimer(4);
    // While the first research runs, a second is ignored and the time stays at 4. Likewise the
    // second call to level up finds nothing to finish, so the level stops at 1.
    Base::StartItemUpgrade(EpicCardPack);
    EXPECT_EQ(CPlayerData::m_UpgradeItemTimePassed, 4);
    Base::LevelUpItem();
    Base::LevelUpItem();
    EXPECT_EQ(Base::GetItemLevel(RareCardPack), 1);
    EXPECT_FALSE(Base::IsItemTypeUnlocked(EpicCardPack));
}

TEST_F(Inventory, TheSoonestBuildIsTheFirstWithTimeLeft) {
    EXPECT_EQ(Base::FindPlacedObjectWithLowestUpgradeTimeLeft(), std::nullopt);
    for (const int left : {0, 50, 40, 40}) {
        const int index = m_Floor.GetPlacedObjectCount();
        Place(Kind::SmallShelf, 15);
        m_Floor.objects[index].isUpgrading = true;
        // The time passed is set to the full time less the wanted rest, so level 15 needs an
        // upgrade time of at least 50. Index 0 has nothing left and is passed over, and of the two
        // with 40 left the earlier, index 2, wins.
        Base::AddShelfUpgradeTimePassed(index, m_Floor.objects[index].shelfData->GetUpgradeTime(15) - left);
    }
    EXPECT_EQ(Base::FindPlacedObjectWithLowestUpgradeTimeLeft(), 2);

    for (const int slot : {2, 3}) {
        Base::SetRestockerType(slot, ERestockerType::Van);
        Base::StartRestockerUpgrade(slot);
    }
    // Both vans need the same time, so a single unit of progress makes slot 3 the sooner one,
    // although slot 2 comes first.
    Base::AddRestockerUpgradeTimePassed(3, 1);
    EXPECT_EQ(Base::FindRestockertWithLowestUpgradeTimeLeft(), 3);
}

}  // namespace
}  // namespace mg
