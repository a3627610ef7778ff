/*
 * Follows the player state from a new game through currency records, loading and saving. Records
 * travel through the event queue and change static fields, which is why the tests read the result
 * from CPlayerData after a delivery. PlayerStateToJson turns the state into one string, so a
 * single comparison covers all that it writes.
 */
#include "CoreGame.h"
#include "core/player/SaveValidation.h"

namespace mg {
namespace {

using PlayerState = CoreGame;

TEST_F(PlayerState, ANewGame) {
    Boot();
    EXPECT_TRUE(GameInstance::m_SaveFileNotFound);
    EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), 5000);
    EXPECT_EQ(CPlayerData::m_StockCountList[Ordinal(EItemType::BasicCardPack)], 5000);
    EXPECT_EQ(CPlayerData::m_RestockerList[0].type, ERestockerType::Bike);
    EXPECT_EQ(CPlayerData::m_CardCollectedListCatJob, std::vector(2100, 0));
    EXPECT_EQ(std::ranges::count(CPlayerData::m_IsRoomUnlocked, true), 1);
}

TEST_F(PlayerState, CurrencyRecordsAreClampedAndAppliedOnceAfterAReload) {
    Boot();
    // Loading the scene again would expose a manager that listens twice. Each record counts once:
    // 5000 + 500 - 2000 = 3500.
    Scene::LoadNow("Start");
    Deliver(CEventPlayer_AddCoin({.value = 500}, false));
    Deliver(CEventPlayer_ReduceCoin({ENumberNotation::K, 2}, true));
    EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), 3500);

    Deliver(CEventPlayer_AddGem(50, false));
    // 50 - 250 would be negative, so the amount stops at 0.
    Deliver(CEventPlayer_AddGem(-250, true));
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    EXPECT_EQ(GameInstance::m_SaveDataDirtySyncToCloudCount, 2);
    Deliver(CEventPlayer_SetGem(5));
    // 5 + INT32_MAX doesn't fit into an int, so the sum has to be limited without overflowing
    // first.
    Deliver(CEventPlayer_AddGem(INT32_MAX, true));
    EXPECT_EQ(CPlayerData::m_GemAmount, 999'999);
    Deliver(CEventPlayer_SetFame(-5));
    EXPECT_EQ(CPlayerData::m_FamePoint, 0);
}

TEST_F(PlayerState, LoadingPadsShortListsFromTheNewPlayers) {
    CGameData save = SaveOf("me", 4, 9);
    // This rank is not taken over: it reads 0 after the load.
    save.m_PlayerRank = 3;
    save.m_QuestLevelList = {2};
    // One entry is filled up to 30 with those of a new player, so the second one has a real type
    // instead of None.
    save.m_RestockerList = {{.type = ERestockerType::Bike, .level = 5}};
    save.m_CardCollectedList.assign(1500, 1);
    // The ghost list is already 2100 long and has to come back unchanged, while the 1500 cards
    // above grow to 2000.
    save.m_CardCollectedListGhost.assign(2100, 1);
    Write(MainFile(), EncodeSave(save));
    Boot();

    EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), 7);
    EXPECT_EQ(CPlayerData::GetPlayerName(), "Name");
    EXPECT_EQ(CPlayerData::m_PlayerRank, 0);
    EXPECT_TRUE(CPlayerData::m_CanCloudLoad);
    EXPECT_THAT(CPlayerData::m_QuestLevelList, testing::AllOf(testing::SizeIs(100), testing::Contains(2)));
    EXPECT_EQ(CPlayerData::m_RestockerList.size(), 30u);
    EXPECT_NE(CPlayerData::m_RestockerList[1].type, ERestockerType::None);
    EXPECT_EQ(CPlayerData::m_StockCountList.size(), 100u);
    EXPECT_EQ(CPlayerData::m_CardCollectedList.size(), 2000u);
    EXPECT_EQ(CPlayerData::m_CardCollectedListGhost, save.m_CardCollectedListGhost);
}

TEST_F(PlayerState, AnUnplayableRecordChangesNothing) {
    Boot();
    const std::string before = PlayerStateToJson();
    // Each entry breaks one rule of a valid save: indexes within range, one inventory per placed
    // object, no negative level, a coin value that is a number, and known item and monster types.
    void (*const damages[])(CGameData&) = {
        [](CGameData& save) { save.m_PlacedObjectDataList[0].m_ObjectIndex = 10; },
        [](CGameData& save) { save.m_PlacedObjectDataList[0].m_OrientationIndex = 4; },
        [](CGameData& save) { save.m_ShelfInventoryDataList.clear(); },
        [](CGameData& save) { save.m_ShelfInventoryDataList[0].shelfIndex = 1; },
        [](CGameData& save) {
            save.m_ShelfInventoryDataList[0].itemList = {{EItemType::Max, 1}};
        },
        [](CGameData& save) { save.m_RestockerList = {{.level = -1}}; },
        [](CGameData& save) { save.m_CoinValue->value = NAN; },
        [](CGameData& save) { save.m_IsUpgradingItem = true; },
        [](CGameData& save) { save.m_SaleCardDataList = {{.cardData = CardData{.monsterType = EMonsterType{999}}}}; },
    };
    for (const auto damage : damages) {
        CGameData save = SaveOf("me", 4, 9);
        save.m_PlacedObjectDataList = {{}};
        save.m_ShelfInventoryDataList = {{}};
        // The save has to be valid before the damage, or its rejection would prove nothing about
        // the damage.
        ASSERT_FALSE(FindSaveProblem(save));
        damage(save);
        CGameData::PropagateLoadData(save);
        EXPECT_TRUE(GameInstance::m_HasLoadingError);
        // A save must be checked as a whole before its first field is copied, as a partial load
        // would show up here.
        EXPECT_EQ(PlayerStateToJson(), before);
    }
}

TEST_F(PlayerState, TheSaveIndexRollsOverIntoTheCycle) {
    // This is the highest index. The next save gets index 0 and cycle 1, and still counts as newer
    // because the cycle is compared first.
    Write(MainFile(), EncodeSave(SaveOf("me", 999'999'999, 0)));
    Boot();
    ASSERT_TRUE(CGameData::instance.SaveGameData(false));
    EXPECT_EQ(OnDisk().m_SaveIndex, 0);
    EXPECT_EQ(OnDisk().m_SaveCycle, 1);
    EXPECT_EQ(SaveToJson(OnDisk()), PlayerStateToJson());
}

}  // namespace
}  // namespace mg
