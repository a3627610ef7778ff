#pragma once

// The player's whole state, as process-wide values that survive a restart. The component builds the new player's
// state when it first comes up and applies the currency records: coins, gems and fame change only through those.

#include <string>
#include <vector>

#include "core/content/SaleCardData.h"
#include "core/content/SavedRecords.h"
#include "core/events/CSingleton.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace mg {

class CPlayerData : public CSingleton<CPlayerData> {
public:
    static constexpr int kMaxGems = 999'999;
    // The length of each of the three vehicle lists: a slot is an index into all of them.
    static constexpr int kVehicleSlots = 30;

    // A reborn reset keeps the account, the gems, the tutorial's state and the shop's layout.
    static void CreateDefaultData(bool isRebornReset);
    // Gives every saved list the new player's entries.
    static void CreateDefaultLists();
    // Restarts into a new game.
    static void ResetData();
    static void FirstOpenTutorialResetData();

    static const std::string& GetPlayerName() { return m_PlayerName; }
    // An empty text stores "Name".
    static void SetPlayerName(std::string name);

    // Seconds after leaving at which the player is reminded of the shop.
    static double GetOfflineTimeMax();
    // The most seconds of time away that earn anything.
    static float GetOffflineTimeMax(bool useDynamicPushAdjustment);
    static float GetEarningMultiplier();
    static void AddGlobalPointCache(int amount) { m_GlobalPointCached = SaturatingSum(m_GlobalPointCached, amount); }

    // The card ledger. `isDimension` picks the black Ghost cards. An expansion without a list gives none.
    static std::vector<int>* GetCardCollectedList(ECardExpansionType expansionType, bool isDimension);
    static int GetCardCollectionDataCount();
    static int GetCardSaveIndex(const CardData& cardData);
    static EMonsterType GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansionType);
    static void AddCard(const CardData& cardData, int amount);
    static void ReduceCard(const CardData& cardData, int amount);
    static void SetCard(const CardData& cardData, int amount);
    static int GetCardAmount(const CardData& cardData);
    static int GetCardAmountByIndex(int index, ECardExpansionType expansionType, bool isDimension);
    static bool IsCardUnlocked(ECardExpansionType expansionType, int index, bool isDimension);
    static bool HasEnoughCardAmount(ECardExpansionType expansionType, int index, int amount, bool isDimension);
    static int GetCardCollectedAmount(ECardExpansionType expansionType, bool isDimension);
    static int GetTotalCardCollectedAmount();
    static void AddChampionCard(EMonsterType monsterType);
    static void AddSpecialEventCard(EMonsterType monsterType);
    static std::string GetCardBorderName(ECardBorderType borderType);
    static std::string GetFullCardTypeName(const CardData& cardData);
    static int GetCardFameAmount(const CardData& cardData);
    static int GetSellAmountRequiredToCollectPack();

    // The slots of the display case.
    static void SetSaleCardIndex(int slot, const CardData& cardData, int amount);
    static void SetSaleCardAmount(int slot, int amount);
    static void SetSaleCardMaxTime(int slot, float maxTime);
    static void RemoveSaleCardAmount(int slot, int amount);
    static void SetSaleCardPrice(int slot, const BigNumberValue& price);

    // Save bookkeeping. Cycle and index order two copies of a save; the id says whose it is.
    static inline ELevelName m_CurrentLevelName = ELevelName::Start;
    static inline int m_SaveIndex = 0;
    static inline int m_SaveCycle = 0;
    static inline std::string m_LastLoginBackendID;
    static inline bool m_CanCloudLoad = true;
    static inline DateTime m_LastLocalExitTime{};

    // Currencies. `m_CoinValue` is the balance; the two plain coin counts are only kept for the backend.
    static inline BigNumberValue m_CoinValue;
    static inline int m_CoinAmount = 0;
    static inline int m_TotalCoinAmount = 0;
    static inline int m_GemAmount = 0;
    static inline int m_TotalGemAdd = 0;
    static inline int m_FamePoint = 0;
    static inline int m_TotalFameAdd = 0;
    static inline int m_BuilderCount = 0;
    static inline int m_EnergyPoint = 0;
    static inline int m_EnergyPointMax = 15;
    static inline double m_EnergyTimeGathered = 0;
    static inline double m_EnergyTimeMax = 300;
    static inline double m_OfflineTimeMax = 14'400;

    // The layout. The first two lists run by shelf index; the third has an entry for every owned object.
    static inline std::vector<PlacedObjectData> m_PlacedObjectDataList;
    static inline std::vector<ShelfInventoryData> m_ShelfInventoryDataList;
    static inline std::vector<ShelfLevelData> m_ShelfLevelDataList;
    static inline std::vector<bool> m_IsRoomUnlocked;
    static inline bool m_AutoRefillEnabled = false;

    // By item type: in storage, sold towards the next card pack, sold in all, and the research level.
    static inline std::vector<int> m_StockCountList;
    static inline std::vector<int> m_StockSoldList;
    static inline std::vector<int> m_CumulativeStockSoldList;
    static inline std::vector<int> m_UpgradeItemLevelList;
    static inline bool m_IsUpgradingItem = false;
    static inline EItemType m_UpgradeItemType = EItemType::None;
    static inline int m_UpgradeItemTimePassed = 0;

    // By vehicle slot.
    static inline std::vector<Restocker> m_RestockerList;
    static inline std::vector<RestockQueue> m_RestockQueueList;
    static inline std::vector<bool> m_AutoRestockEnabledList;

    // By kind of time boost: held, ever received, seconds left and running; then the backend's view of the same.
    static inline std::vector<int> m_MICurrentCountList;
    static inline std::vector<int> m_MITotalCountList;
    static inline std::vector<float> m_MIBoostTimeList;
    static inline std::vector<bool> m_MIIsBoostActiveList;
    static inline std::vector<int> m_ServerMICurrentCountList;
    static inline std::vector<int> m_ServerMITotalCountList;
    static inline std::vector<float> m_ServerMIBoostTimeList;

    // Use of the advertisement boosts; the daily counters run down with time.
    static inline int m_DailyBoostPowerupActivated = 0;
    static inline std::vector<int> m_DailyBoostPowerupActivatedList;
    static inline int m_TotalWatchAdCount = 0;
    static inline int m_TotalWatchAdGemCount = 0;
    static inline float ShowIntAdTimePassed = 0;

    // Cards. The counts run by card save index, the unopened packs by pack type.
    static inline std::vector<int> m_CardCollectedList;
    static inline std::vector<int> m_CardCollectedListDestiny;
    static inline std::vector<int> m_CardCollectedListGhost;
    static inline std::vector<int> m_CardCollectedListGhostBlack;
    static inline std::vector<int> m_CardCollectedListKorvane;
    static inline std::vector<int> m_CardCollectedListFantasyRPG;
    static inline std::vector<int> m_CardCollectedListCatJob;
    static inline std::vector<int> m_ChampionCardCollectedList;
    static inline std::vector<int> m_CollectionSortingMethodIndexList;
    static inline std::vector<int> m_CollectionCardPackCountList;
    static inline std::vector<SaleCardData> m_SaleCardDataList;
    static inline int m_PackOpenCount = 0;
    static inline int m_PackFoilOpenCount = 0;

    // Progress and account.
    static inline std::string m_PlayerName;
    static inline int m_PlayerRank = 0;
    static inline int m_TutorialIndex = 0;
    static inline int m_TutorialSubgroupIndex = 0;
    static inline bool m_HasFinishedTutorial = false;
    static inline std::vector<int> m_QuestLevelList;
    static inline std::vector<bool> m_AchievementFinishedList;
    static inline std::vector<bool> m_ShowBottomButtonNotification;
    static inline bool m_HasRatedGame = false;
    static inline bool m_ClaimedEarlySupporterReward = false;
    static inline bool m_ClaimedNewsletterGemReward = false;
    static inline bool m_SubscribedEmail = false;
    static inline bool m_IsDeletingAccount = false;
    static inline bool m_IsChatBan = false;
    static inline int m_UserSegmentIndex = 0;
    static inline int m_TotalCustomerCount = 0;
    static inline int m_CustomerCountOnClose = 0;
    static inline int m_MegaBlastCount = 0;

    // The leaderboard: points as last known, points not yet sent, and sold weight short of a point.
    static inline int m_GlobalPoint = 0;
    static inline int m_GlobalPointCached = 0;
    static inline int m_GlobalPointItemWeightSold = 0;
    static inline int m_LeaderboardVersion = 0;
    static inline int m_LeaderboardLastMonthRanking = 0;
    static inline int m_LeaderboardLastMonthRankingDebug = 0;

    // Server and login.
    static inline int m_ServerGameVersion = 0;
    static inline int m_SteamPromoIndex = 0;
    static inline int m_DailyLoginCount = 0;
    static inline int m_LastDailyLoginCount = 0;
    static inline int m_AverageDailyLoginCount = 0;
    static inline DateTime m_LoginServerTime{};
    static inline int m_CloudSaveCountdown = 0;
    static inline int m_SpecialEventOfferLastIndex = 0;

    // Settings. A volume is 1 minus its decrease.
    static inline float m_MusicVolumeDecrease = 0;
    static inline float m_SoundVolumeDecrease = 0;
    static inline bool m_EnableTopUIOffset = false;
    static inline bool m_EnablePushNotification = true;
    static inline bool m_HasPromptPushNotificationEnable = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void CPlayer_OnSetGem(const CEventPlayer_SetGem& event);
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& event);
    void CPlayer_OnSetFame(const CEventPlayer_SetFame& event);
    void CPlayer_OnAddFame(const CEventPlayer_AddFame& event);
    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);

    static void ResetAccount();
    static void ResetLayout();
    static void ResetCurrencies();
    static void ResetHoldings();
};

}  // namespace mg
