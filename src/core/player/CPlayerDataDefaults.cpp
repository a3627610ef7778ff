// The new player's state.

#include "core/content/InventoryBase.h"
#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"

namespace mg {
namespace {

// The lists are longer than the content needs, so that saves survive its growth.
constexpr int kBottomButtons = 6;
constexpr int kAlbums = 6;
// Room for 2,100 / 12 = 175 monsters in each expansion. Must not drop below the length that
// GetCardCollectionDataCount reports.
constexpr int kCardSlots = 2100;
constexpr int kStockSlots = 100;
constexpr int kRooms = 101;
constexpr int kQuests = 100;
constexpr int kItemLevels = 500;
constexpr int kAchievements = 500;
constexpr int kSaleSlots = 30;
constexpr int kDailyBoosts = 20;
constexpr int kTimeBoosts = 10;

}  // namespace

// Rank, pack counts, currencies other than gems, and holdings start over in both cases; gems are
// cleared in ResetAccount and so survive a reborn reset.
void CPlayerData::CreateDefaultData(bool isRebornReset) {
    if (!isRebornReset) {
        ResetAccount();
        ResetLayout();
    }
    m_PlayerRank = 0;
    m_PackOpenCount = m_PackFoilOpenCount = 0;
    // Time away is counted from now, not from an exit before the reset.
    m_LastLocalExitTime = Time::UtcNow();
    ResetCurrencies();
    ResetHoldings();
}

// Leaves currencies and account values alone, but through ResetHoldings it also hands out the
// starting packs and vehicles.
void CPlayerData::CreateDefaultLists() {
    ResetLayout();
    ResetHoldings();
}

void CPlayerData::ResetData() {
    GameInstance::m_IsRestartingGameDeleteAll = true;
    CreateDefaultData(false);
    // Queued after the currency records that CreateDefaultData has just queued.
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void CPlayerData::FirstOpenTutorialResetData() { m_ShowBottomButtonNotification.assign(kBottomButtons, false); }

void CPlayerData::ResetAccount() {
    m_PlayerName = "PlayerName";
    m_CanCloudLoad = true;
    m_TutorialIndex = 0;
    // Gems are set directly and no record is queued for them, unlike coins and fame in
    // ResetCurrencies.
    m_GemAmount = m_TotalGemAdd = 0;
    m_HasFinishedTutorial = m_HasRatedGame = m_ClaimedEarlySupporterReward = m_IsDeletingAccount = false;
    m_EnableTopUIOffset = m_AutoRefillEnabled = false;
    m_DailyBoostPowerupActivated = m_TotalWatchAdCount = m_TotalWatchAdGemCount = m_SpecialEventOfferLastIndex = 0;
    m_TotalCustomerCount = m_CustomerCountOnClose = m_MegaBlastCount = 0;
    m_GlobalPoint = m_GlobalPointCached = m_GlobalPointItemWeightSold = 0;
    m_LeaderboardVersion = m_LeaderboardLastMonthRanking = m_LeaderboardLastMonthRankingDebug = 0;
    m_IsUpgradingItem = false;
    m_UpgradeItemType = EItemType::None;
    m_UpgradeItemTimePassed = 0;
}

// The three object lists grow with what the player places, so they start empty; the sorting list
// has a fixed entry per album.
void CPlayerData::ResetLayout() {
    m_PlacedObjectDataList.clear();
    m_ShelfInventoryDataList.clear();
    m_ShelfLevelDataList.clear();
    m_CollectionSortingMethodIndexList.assign(kAlbums, 0);
}

void CPlayerData::ResetCurrencies() {
    m_CoinAmount = Settings::Get<int>("startingCoins");
    m_CoinValue = BigNumberValue::FromFloat(static_cast<float>(m_CoinAmount));
    m_EnergyPoint = Settings::Get<int>("startingEnergy");
    m_BuilderCount = m_FamePoint = m_TotalFameAdd = 0;
    // The values are already in place; the records tell the listeners. CPlayer_OnSetCoin and
    // CPlayer_OnSetFame then store the same values once more.
    CEventManager::QueueEvent(CEventPlayer_SetCoin(m_CoinValue));
    CEventManager::QueueEvent(CEventPlayer_SetFame(m_FamePoint));
}

void CPlayerData::ResetHoldings() {
    FirstOpenTutorialResetData();
    m_QuestLevelList.assign(kQuests, 0);
    m_AchievementFinishedList.assign(kAchievements, false);
    m_IsRoomUnlocked.assign(kRooms, false);
    // The first room is open from the start; front() relies on kRooms being above zero.
    m_IsRoomUnlocked.front() = true;

    // The chain runs from right to left and gives each expansion its own copy. The parentheses
    // matter: with braces, std::vector would hold just the two numbers kCardSlots and 0.
    m_CardCollectedList = m_CardCollectedListDestiny = m_CardCollectedListGhost = m_CardCollectedListGhostBlack =
        m_CardCollectedListKorvane = m_CardCollectedListFantasyRPG = m_CardCollectedListCatJob =
            std::vector(kCardSlots, 0);
    m_ChampionCardCollectedList.clear();
    m_SaleCardDataList.assign(kSaleSlots, {});

    m_StockCountList = m_StockSoldList = m_CumulativeStockSoldList = m_CollectionCardPackCountList =
        std::vector(kStockSlots, 0);
    m_UpgradeItemLevelList.assign(kItemLevels, 0);
    // Must follow the zeroing of the stock lists, which would otherwise wipe the starting packs.
    InventoryBase::AddStock(EItemType::BasicCardPack, Settings::Get<int>("startingBasicPacks"));

    m_RestockerList.assign(kVehicleSlots, {});
    m_RestockQueueList.assign(kVehicleSlots, {});
    m_AutoRestockEnabledList.assign(kVehicleSlots, false);
    // The sequence fills the slots from 0 upward; slots beyond its end keep the default Restocker
    // assigned above.
    int slot = 0;
    for (const ERestockerType type : InventoryBase::GetRestockerSequenceList())
        InventoryBase::SetRestockerType(slot++, type);

    m_DailyBoostPowerupActivatedList.assign(kDailyBoosts, 0);
    m_MICurrentCountList = m_MITotalCountList = std::vector(kTimeBoosts, 0);
    m_MIBoostTimeList.assign(kTimeBoosts, 0);
    m_MIIsBoostActiveList.assign(kTimeBoosts, false);
}

}  // namespace mg
