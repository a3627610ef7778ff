/*
 * Defines further message types in the same style as the other event headers: a constructor fills
 * public fields, or the struct is empty and its type says everything. CEventManager discards a
 * record whose type has no listener, so queueing one of these has no effect until a component
 * registers for that exact type. Two field types come from elsewhere: EItemType from the shop
 * enums and ECurrencyType from the currency records.
 */
#pragma once

// Records that nothing raises or hears yet.

#include <string>

#include "core/content/ShopEnums.h"
#include "core/events/CEvent.h"
#include "core/events/CurrencyEvents.h"

namespace mg {

struct CEventPlayer_ChampionshipTimeReachedNextRound : CEvent {};
struct CEventPlayer_PlayerGameStarted : CEvent {};
struct CEventPlayer_PlayerGameEnded : CEvent {};
struct CEventPlayer_OpenLoadingScreen : CEvent {};
struct CEventPlayer_NewRoomUnlocked : CEvent {};
struct CEventPlayer_OnPressUseMonsterButton : CEvent {};
struct CEventPlayer_OnEquipMonster : CEvent {};
struct CEventPlayer_EvaluateNoUIMode : CEvent {};
struct CEventPlayer_MonsterExpUpdated : CEvent {};
struct CEventPlayer_OnRebornSequenceFinishRestart : CEvent {};

// Not the same as CEventPlayer_FinishedOstrelWatchAd in the flow records, though both carry an
// m_AdIndex. A listener registered for one does not hear the other.
struct CEventPlayer_FinishedWatchAd : CEvent {
    explicit CEventPlayer_FinishedWatchAd(int adIndex) : m_AdIndex(adIndex) {}
    int m_AdIndex;
};

struct CEventPlayer_SetGamePaused : CEvent {
    explicit CEventPlayer_SetGamePaused(bool isPaused) : m_IsPaused(isPaused) {}
    bool m_IsPaused;
};

struct CEventPlayer_AddDP : CEvent {
    // The number goes first. An int and a bool convert into each other, so the swapped call (true,
    // 5) compiles and yields a value of 1 with m_NoLerp set.
    CEventPlayer_AddDP(int dpValue, bool noLerp) : m_DPValue(dpValue), m_NoLerp(noLerp) {}
    int m_DPValue;
    bool m_NoLerp;
};

struct CEventPlayer_AddStorePoint : CEvent {
    CEventPlayer_AddStorePoint(int storePointValue, bool noLerp)
        : m_StorePointValue(storePointValue), m_NoLerp(noLerp) {}
    int m_StorePointValue;
    bool m_NoLerp;
};

// Has no m_NoLerp, like the Set records for coins, gems and fame.
struct CEventPlayer_SetStorePoint : CEvent {
    explicit CEventPlayer_SetStorePoint(int storePointValue) : m_StorePointValue(storePointValue) {}
    int m_StorePointValue;
};

struct CEventPlayer_NotEnoughItem : CEvent {
    // Takes the enum itself, where CEventPlayer_NotEnoughCurrency takes a plain int, so the caller
    // needs no conversion.
    explicit CEventPlayer_NotEnoughItem(EItemType itemType) : m_ItemType(itemType) {}
    EItemType m_ItemType;
};

struct CEventPlayer_AddCrateBox : CEvent {
    // Stored as given: a listener that uses it as an array index has to check the range itself.
    explicit CEventPlayer_AddCrateBox(int crateTypeIndex) : m_CrateTypeIndex(crateTypeIndex) {}
    int m_CrateTypeIndex;
};

struct CEventPlayer_GhostCardEffectUpdated : CEvent {
    explicit CEventPlayer_GhostCardEffectUpdated(bool getNewCard) : m_GetNewCard(getNewCard) {}
    bool m_GetNewCard;
};

struct CEventPlayer_OnPressStartUnlockChest : CEvent {
    explicit CEventPlayer_OnPressStartUnlockChest(bool isOpenUI) : m_IsOpenUI(isOpenUI) {}
    bool m_IsOpenUI;
};

struct CEventPlayer_OnUnlockNewMonsterSlot : CEvent {
    explicit CEventPlayer_OnUnlockNewMonsterSlot(int slotCount) : m_SlotCount(slotCount) {}
    int m_SlotCount;
};

struct CEventPlayer_ShakeCamera : CEvent {
    explicit CEventPlayer_ShakeCamera(float shakeDuration) : m_ShakeDuration(shakeDuration) {}
    float m_ShakeDuration;
};

struct CEventPlayer_ParticleSpawnerReachedDestination : CEvent {
    explicit CEventPlayer_ParticleSpawnerReachedDestination(ECurrencyType currencyType)
        : m_CurrencyType(currencyType) {}
    // The reason why this header includes CurrencyEvents.h; moving the record elsewhere means
    // taking that include along.
    ECurrencyType m_CurrencyType;
};

struct CEventPlayer_CardAlbumEmpty : CEvent {
    explicit CEventPlayer_CardAlbumEmpty(bool isDestinyAlbum) : m_IsDestinyAlbum(isDestinyAlbum) {}
    bool m_IsDestinyAlbum;
};

struct CEventUI_RenameRobot : CEvent {
    // The text is moved into the record, which keeps it alive while it waits in the queue.
    explicit CEventUI_RenameRobot(std::string name) : m_Name(std::move(name)) {}
    std::string m_Name;
};

// The empty records from here on tell a listener only that something was raised. Those named as
// callbacks carry no m_IsSuccess, unlike most callbacks in BackendEvents.h, so a listener could
// not tell an approval from a refusal. Giving one of them a field and a constructor without
// defaults breaks calls that build it with no arguments, which shows where they are.
struct CBackendEvent_FinishUpdateTagRobotData : CEvent {};
struct CBackendEvent_LogoutSuccess : CEvent {};
struct CBackendEvent_RegisterSuccess : CEvent {};
struct CBackendEvent_RegisterFailed : CEvent {};
struct CBackendEvent_EmailRecoverySent : CEvent {};
struct CBackendEvent_ActivateChallengeDanceScreen : CEvent {};
struct CBackendEvent_ActivateFriendRequestScreen : CEvent {};
struct CBackendEvent_GetUserInfoSuccess : CEvent {};
struct CBackendEvent_GetIDByDisplayNameSuccess : CEvent {};
struct CBackendEvent_GetCurrentUserDataSuccess : CEvent {};
struct CBackendEvent_SetUserDataSuccess : CEvent {};
struct CBackendEvent_GetPlayerStatisticsSuccess : CEvent {};
struct CBackendEvent_OnMonthlyArenaSeasonEnded : CEvent {};
struct CBackendEvent_CreatorAcceptJoinerResult : CEvent {};
struct CBackendEvent_GameEventUpdate : CEvent {};
struct CBackendEvent_ValidateOpenCrateCallback : CEvent {};
struct CBackendEvent_ValidateEvoStoneUseCallback : CEvent {};
struct CBackendEvent_ValidateMonsterUpgradeCallback : CEvent {};
struct CBackendEvent_GetCrateCurrencyContentCallback : CEvent {};
struct CBackendEvent_AddArenaMMRCallback : CEvent {};
struct CBackendEvent_AddArenaRankCallback : CEvent {};
struct CBackendEvent_StartUnlockCallback : CEvent {};
struct CBackendEvent_FinishUnlockCallback : CEvent {};
struct CBackendEvent_FinishAddTutorialIndexCallback : CEvent {};
struct CBackendEvent_NewShopSpecialOffer : CEvent {};
struct CBackendEvent_ValidateAddMonthlyArenaMMRCallback : CEvent {};
struct CBackendEvent_InitiateMonsterTradeCallback : CEvent {};
struct CBackendEvent_ExecuteMonsterTradeCallback : CEvent {};
struct CBackendEvent_CheckCurrentTradeDataCallback : CEvent {};
struct CBackendEvent_SetGenderCallback : CEvent {};
// The different prefix plays no part in delivery, which goes by type alone.
struct Photon_OnReceivePrivateMessage : CEvent {};
struct Photon_OnFriendStatusUpdate : CEvent {};

}  // namespace mg
