#pragma once

// The save record: a flat copy of every saved value of player state. SaveSchema.h lists its members for the file
// format and says which value each one mirrors.

#include <optional>
#include <string>
#include <vector>

#include "core/content/SaleCardData.h"
#include "core/content/SavedRecords.h"
#include "engine/base/Time.h"

namespace mg {

struct CGameData {
    // Past this the save index starts again at 0, in the next cycle.
    static constexpr int kMaxSaveIndex = 999'999'999;

    // The write buffer, which every save fills.
    static CGameData instance;

    // Advances the save counter, copies player state into this record and writes the main or the backup file.
    // False, with a line in the log, when the file could not be written.
    bool SaveGameData(bool isBackup);
    void CopyFromPlayerState();
    // Replaces player state by the record. One that is not playable changes nothing and logs an error.
    static void PropagateLoadData(const CGameData& gameData);

    // Compares the local record with the one just downloaded. Uploads a newer local save, and deletes the local files
    // when the cloud copy is another account's.
    static bool IsCloudVersionNewerThanLocal();
    // The same comparison for a save point. Never deletes: the cloud record may be stale by then.
    static void UploadIfNewerThanCloud();
    void MatchSaveIndex(const CGameData& gameData);
    // Takes the logged-in account's id and the player's current name.
    void OverwriteBackendID();
    bool IsCoinNull() const { return !m_CoinValue; }

    bool operator==(const CGameData&) const = default;

    int m_SaveIndex = 0;
    int m_SaveCycle = 0;
    bool m_CanCloudLoad = false;
    DateTime m_LastLocalExitTime{};
    std::string m_LastLoginBackendID;
    bool m_AutoRefillEnabled = false;
    std::vector<SaleCardData> m_SaleCardDataList;
    std::vector<PlacedObjectData> m_PlacedObjectDataList;
    std::vector<ShelfInventoryData> m_ShelfInventoryDataList;
    std::vector<ShelfLevelData> m_ShelfLevelDataList;
    std::vector<RestockQueue> m_RestockQueueList;
    std::vector<bool> m_AutoRestockEnabledList;
    std::vector<Restocker> m_RestockerList;
    std::vector<int> m_StockCountList;
    std::vector<int> m_StockSoldList;
    std::vector<int> m_CumulativeStockSoldList;
    std::vector<int> m_CollectionCardPackCountList;
    std::vector<int> m_QuestLevelList;
    std::vector<bool> m_AchievementFinishedList;
    std::vector<int> m_CardCollectedList;
    std::vector<int> m_CardCollectedListDestiny;
    std::vector<int> m_CardCollectedListGhost;
    std::vector<int> m_CardCollectedListGhostBlack;
    std::vector<int> m_CardCollectedListKorvane;
    std::vector<int> m_CardCollectedListFantasyRPG;
    std::vector<int> m_CardCollectedListCatJob;
    std::vector<int> m_ChampionCardCollectedList;
    std::vector<int> m_CollectionSortingMethodIndexList;
    std::vector<bool> m_IsRoomUnlocked;
    std::vector<int> m_UpgradeItemLevelList;
    std::string m_PlayerName;
    int m_SteamPromoIndex = 0;
    int m_PlayerRank = 0;
    int m_Level = 0;
    int m_Coin = 0;
    int m_Gem = 0;
    int m_FamePoint = 0;
    int m_BuilderCount = 0;
    int m_EnergyPoint = 0;
    std::optional<BigNumberValue> m_CoinValue;
    int m_TotalGemAdd = 0;
    int m_TotalFameAdd = 0;
    double m_EnergyTimeGathered = 0;
    int m_GlobalPoint = 0;
    int m_GlobalPointCached = 0;
    int m_GlobalPointItemWeightSold = 0;
    int m_MegaBlastCount = 0;
    int m_CustomerCountOnClose = 0;
    int m_TotalCustomerCount = 0;
    int m_UpgradeItemTimePassed = 0;
    EItemType m_UpgradeItemType = EItemType::None;
    bool m_IsUpgradingItem = false;
    std::vector<int> m_MICurrentCountList;
    std::vector<int> m_MITotalCountList;
    std::vector<float> m_MIBoostTimeList;
    std::vector<bool> m_MIIsBoostActiveList;
    int m_CloudSaveCountdown = 0;
    int m_DailyLoginCount = 0;
    int m_LastDailyLoginCount = 0;
    int m_AverageDailyLoginCount = 0;
    int m_TutorialIndex = 0;
    int m_TutorialSubgroupIndex = 0;
    bool m_HasFinishedTutorial = false;
    bool m_HasRatedGame = false;
    bool m_ClaimedEarlySupporterReward = false;
    float m_MusicVolumeDecrease = 0;
    float m_SoundVolumeDecrease = 0;
    bool m_EnableTopUIOffset = false;
    int m_TotalWatchAdCount = 0;
    int m_TotalWatchAdGemCount = 0;
    int m_DailyBoostPowerupActivated = 0;
    std::vector<int> m_DailyBoostPowerupActivatedList;
    bool m_EnablePushNotification = false;
    bool m_HasPromptPushNotificationEnable = false;
    std::vector<bool> m_ShowBottomButtonNotification;
    bool m_ClaimedNewsletterGemReward = false;
    bool m_SubscribedEmail = false;
    int m_SpecialEventOfferLastIndex = 0;
    int m_PackOpenCount = 0;
    int m_PackFoilOpenCount = 0;
    bool m_IsDeletingAccount = false;
};

}  // namespace mg
