/*
 * Specialises the Schema template for each stored type. An enumeration gives only its name; a
 * structure also has a Members function that hands a visitor each member's name and pointer, in
 * the order of the lines. A mirrored member comes with a third argument, the matching CPlayerData
 * value. A visitor that only needs the record ignores it, as the JSON dump does, while one that
 * copies state reads or assigns it.
 */
#pragma once

// The one table of what a save holds. Writing, reading, the JSON dump and the copies to and from player state all walk
// it. Every name, type and position here is part of the file format.

#include "core/nrbf/Format.h"
#include "core/player/CGameData.h"
#include "core/player/CPlayerData.h"

namespace mg::nrbf {

// The name is made from the C++ identifier, so renaming the type in code also renames it in the
// format.
#define MG_ENUM_SCHEMA(Name)                             \
    template <>                                          \
    struct Schema<Name> {                                \
        static constexpr std::string_view kName = #Name; \
    }

// Followed by the list of members in braces.
#define MG_SCHEMA(Name, isValue)                         \
    template <>                                          \
    struct Schema<Name> {                                \
        using Type = Name;                               \
        static constexpr std::string_view kName = #Name; \
        static constexpr bool kIsValue = isValue;        \
        static void Members(auto&& member);              \
    };                                                   \
    void Schema<Name>::Members(auto&& member)

// The two kinds differ only in the kIsValue flag.
#define MG_CLASS_SCHEMA(Name) MG_SCHEMA(Name, false)
#define MG_VALUE_SCHEMA(Name) MG_SCHEMA(Name, true)
// Works only inside a member list, since `member` is the parameter of Members and `Type` the alias
// in the Schema.
#define MG_FIELD(name) member(#name, &Type::name)
// A member of the save record, with the value of player state that it mirrors.
#define MG_MIRROR(name) member(#name, &Type::name, CPlayerData::name)

MG_ENUM_SCHEMA(ENumberNotation);
MG_ENUM_SCHEMA(EItemType);
MG_ENUM_SCHEMA(ERestockerType);
MG_ENUM_SCHEMA(ECardExpansionType);
MG_ENUM_SCHEMA(EMonsterType);
MG_ENUM_SCHEMA(ECardBorderType);

// An amount is the pair of both members; validation wants a notation that exists and a finite
// value.
MG_CLASS_SCHEMA(BigNumberValue) {
    MG_FIELD(notation);
    MG_FIELD(value);
}

MG_CLASS_SCHEMA(CardData) {
    MG_FIELD(expansionType);
    MG_FIELD(monsterType);
    MG_FIELD(borderType);
    MG_FIELD(isFoil);
    MG_FIELD(isDestiny);
    MG_FIELD(isChampionCard);
    MG_FIELD(isNew);
}

// The card may be empty, and validation accepts such a slot. The price is stored as two loose
// members, which validation joins into a BigNumberValue to check them.
MG_CLASS_SCHEMA(SaleCardData) {
    MG_FIELD(cardData);
    MG_FIELD(amount);
    MG_FIELD(currencyType);
    MG_FIELD(priceNotation);
    MG_FIELD(priceAmount);
    MG_FIELD(gemAmount);
    MG_FIELD(timePassed);
    MG_FIELD(maxTime);
    MG_FIELD(baseSellChance);
}

// The one type here that is marked as a value. Its place in the record's list matters too, because
// the shelf inventory refers to placed objects by position.
MG_VALUE_SCHEMA(PlacedObjectData) {
    MG_FIELD(m_ObjectIndex);
    MG_FIELD(m_OrientationIndex);
    MG_FIELD(m_CurrentCoordinateX);
    MG_FIELD(m_CurrentCoordinateY);
}

MG_CLASS_SCHEMA(ShelfStockItem) {
    MG_FIELD(itemType);
    MG_FIELD(count);
}

// The index repeats the entry's own position: entry 4 must hold 4 and belongs to placed object 4.
// Removing or reordering entries therefore means renumbering them and changing the placed objects
// alike.
MG_CLASS_SCHEMA(ShelfInventoryData) {
    MG_FIELD(shelfIndex);
    MG_FIELD(level);
    MG_FIELD(itemList);
    MG_FIELD(isUpgrading);
    MG_FIELD(upgradeTimePassed);
}

MG_CLASS_SCHEMA(ShelfLevelData) {
    MG_FIELD(isPlaced);
    MG_FIELD(objectIndex);
    MG_FIELD(level);
}

// Shares its position with the vehicle in m_RestockerList and the switch in
// m_AutoRestockEnabledList, so the three lists have to stay in step.
MG_CLASS_SCHEMA(RestockQueue) {
    MG_FIELD(finishRestocking);
    MG_FIELD(isRestocking);
    MG_FIELD(timePassed);
    MG_FIELD(itemList);
}

MG_CLASS_SCHEMA(Restocker) {
    MG_FIELD(type);
    MG_FIELD(level);
    MG_FIELD(isUpgrading);
    MG_FIELD(upgradeTimePassed);
}

// A mirrored member must have the same name in the record and in CPlayerData, or the line does not
// compile. The JSON dump lists members in exactly this order.
MG_CLASS_SCHEMA(CGameData) {
    // Saves are ordered by cycle first and index second, so cycle 1 with index 2 is later than
    // cycle 0 with index 7.
    MG_MIRROR(m_SaveIndex);
    MG_MIRROR(m_SaveCycle);
    MG_MIRROR(m_CanCloudLoad);
    MG_MIRROR(m_LastLocalExitTime);
    MG_MIRROR(m_LastLoginBackendID);
    MG_MIRROR(m_AutoRefillEnabled);
    MG_MIRROR(m_SaleCardDataList);
    MG_MIRROR(m_PlacedObjectDataList);
    MG_MIRROR(m_ShelfInventoryDataList);
    MG_MIRROR(m_ShelfLevelDataList);
    MG_MIRROR(m_RestockQueueList);
    MG_MIRROR(m_AutoRestockEnabledList);
    MG_MIRROR(m_RestockerList);
    MG_MIRROR(m_StockCountList);
    MG_MIRROR(m_StockSoldList);
    MG_MIRROR(m_CumulativeStockSoldList);
    MG_MIRROR(m_CollectionCardPackCountList);
    MG_MIRROR(m_QuestLevelList);
    MG_MIRROR(m_AchievementFinishedList);
    MG_MIRROR(m_CardCollectedList);
    MG_MIRROR(m_CardCollectedListDestiny);
    MG_MIRROR(m_CardCollectedListGhost);
    MG_MIRROR(m_CardCollectedListGhostBlack);
    MG_MIRROR(m_CardCollectedListKorvane);
    MG_MIRROR(m_CardCollectedListFantasyRPG);
    MG_MIRROR(m_CardCollectedListCatJob);
    MG_MIRROR(m_ChampionCardCollectedList);
    MG_MIRROR(m_CollectionSortingMethodIndexList);
    MG_MIRROR(m_IsRoomUnlocked);
    MG_MIRROR(m_UpgradeItemLevelList);
    MG_MIRROR(m_PlayerName);
    MG_MIRROR(m_SteamPromoIndex);
    MG_MIRROR(m_PlayerRank);
    // Has no player state beside it, so a visitor that copies state is given nothing to copy here.
    MG_FIELD(m_Level);
    // Written out because the names differ between the record and player state, which the macro
    // cannot express. The quoted name is the one that belongs to the format.
    member("m_Coin", &Type::m_Coin, CPlayerData::m_CoinAmount);
    member("m_Gem", &Type::m_Gem, CPlayerData::m_GemAmount);
    MG_MIRROR(m_FamePoint);
    MG_MIRROR(m_BuilderCount);
    MG_MIRROR(m_EnergyPoint);
    // May be empty, which the JSON dump writes as null and validation accepts. A reader has to
    // test it before use.
    MG_MIRROR(m_CoinValue);
    MG_MIRROR(m_TotalGemAdd);
    MG_MIRROR(m_TotalFameAdd);
    MG_MIRROR(m_EnergyTimeGathered);
    MG_MIRROR(m_GlobalPoint);
    MG_MIRROR(m_GlobalPointCached);
    MG_MIRROR(m_GlobalPointItemWeightSold);
    MG_MIRROR(m_MegaBlastCount);
    MG_MIRROR(m_CustomerCountOnClose);
    MG_MIRROR(m_TotalCustomerCount);
    MG_MIRROR(m_UpgradeItemTimePassed);
    MG_MIRROR(m_UpgradeItemType);
    MG_MIRROR(m_IsUpgradingItem);
    MG_MIRROR(m_MICurrentCountList);
    MG_MIRROR(m_MITotalCountList);
    MG_MIRROR(m_MIBoostTimeList);
    MG_MIRROR(m_MIIsBoostActiveList);
    MG_MIRROR(m_CloudSaveCountdown);
    MG_MIRROR(m_DailyLoginCount);
    MG_MIRROR(m_LastDailyLoginCount);
    MG_MIRROR(m_AverageDailyLoginCount);
    MG_MIRROR(m_TutorialIndex);
    MG_MIRROR(m_TutorialSubgroupIndex);
    MG_MIRROR(m_HasFinishedTutorial);
    MG_MIRROR(m_HasRatedGame);
    MG_MIRROR(m_ClaimedEarlySupporterReward);
    // Both volume members are shares from 0 to 1; validation refuses a record outside that range.
    MG_MIRROR(m_MusicVolumeDecrease);
    MG_MIRROR(m_SoundVolumeDecrease);
    MG_MIRROR(m_EnableTopUIOffset);
    MG_MIRROR(m_TotalWatchAdCount);
    MG_MIRROR(m_TotalWatchAdGemCount);
    MG_MIRROR(m_DailyBoostPowerupActivated);
    MG_MIRROR(m_DailyBoostPowerupActivatedList);
    MG_MIRROR(m_EnablePushNotification);
    MG_MIRROR(m_HasPromptPushNotificationEnable);
    MG_MIRROR(m_ShowBottomButtonNotification);
    MG_MIRROR(m_ClaimedNewsletterGemReward);
    MG_MIRROR(m_SubscribedEmail);
    MG_MIRROR(m_SpecialEventOfferLastIndex);
    MG_MIRROR(m_PackOpenCount);
    MG_MIRROR(m_PackFoilOpenCount);
    MG_MIRROR(m_IsDeletingAccount);
}

#undef MG_ENUM_SCHEMA
#undef MG_SCHEMA
#undef MG_CLASS_SCHEMA
#undef MG_VALUE_SCHEMA
#undef MG_FIELD
#undef MG_MIRROR

}  // namespace mg::nrbf
