/*
 * Carries what the backend reports to the rest of the game as small typed messages. A raiser fills
 * a record through its constructor and can hand it to CEventManager::QueueEvent, which takes it by
 * value and later passes it by const reference to the listeners of that exact type. The records
 * hold plain data without logic, so nothing here checks that a rank, a count or a combination of
 * flags makes sense. A listener sees the values as they stood when the record was queued, which
 * may no longer be current on delivery.
 */
#pragma once

// The records of the backend's session and the answers of its server functions. `m_IsSuccess` says that a call was
// answered, `m_PurchaseSuccess` that the server approved the spend.

#include <string>

#include "core/events/CEvent.h"
#include "engine/base/Enum.h"

namespace mg {

// The time-boost items.
MG_ENUM(EMagicItem, None = -1, MICustomer, MIBuildTime, MIResearch, MIRestock, MIFoil, MIEverything, Max);

// Comes again after every restart, so whatever sets itself up on it must be able to do so twice.
struct CBackendEvent_FinishBackendDataLoading : CEvent {};
// For an empty record the type is the whole message. The bus finds listeners by typeid, so two
// such events need two structs; an alias of one would reach the listeners of both.
struct CBackendEvent_ReconnectSuccess : CEvent {};
struct CBackendEvent_GameServiceAlreadyLinkedPrompt : CEvent {};
struct CBackendEvent_DeviceAlreadyLinkedPrompt : CEvent {};
struct CBackendEvent_GetAccountInfoSuccess : CEvent {};
struct CBackendEvent_NewMonthCallback : CEvent {};
struct CBackendEvent_ShopSpecialEventOfferEnded : CEvent {};

struct CBackendEvent_EvaluateTimePassed : CEvent {
    explicit CBackendEvent_EvaluateTimePassed(int timePassed) : m_TimePassed(timePassed) {}
    int m_TimePassed;  // Seconds that the game was closed, by the server's clock.
};

struct CBackendEvent_ReconnectLogin : CEvent {
    explicit CBackendEvent_ReconnectLogin(bool promptNoConnectionScreen)
        : m_PromptNoConnectionScreen(promptNoConnectionScreen) {}
    bool m_PromptNoConnectionScreen;
};

struct CBackendEvent_LinkGameServiceCallback : CEvent {
    explicit CBackendEvent_LinkGameServiceCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

struct CBackendEvent_SaveLoadCloudFileSuccess : CEvent {
    // Despite its name the record also reports failure. The three flags are told apart by position
    // alone: (true, false, false) is an upload that succeeded, (false, true, false) a load that
    // failed.
    CBackendEvent_SaveLoadCloudFileSuccess(bool isSuccess, bool isLoad, bool noSaveFileOnServer)
        : m_IsSuccess(isSuccess), m_IsLoad(isLoad), m_NoSaveFileOnServer(noSaveFileOnServer) {}
    bool m_IsSuccess;
    bool m_IsLoad;  // False for an upload.
    bool m_NoSaveFileOnServer;
};

struct CBackendEvent_NewDayCallback : CEvent {
    explicit CBackendEvent_NewDayCallback(int dayIndex) : m_DayIndex(dayIndex) {}
    // Falls back to 1 when a month ends, so going from 31 to 1 is a step forward. A plain "greater
    // than" test would miss that day, and equal values may belong to different months.
    int m_DayIndex;  // The day of the month.
};

struct CBackendEvent_ShowNewMonthLeaderboardScreen : CEvent {
    CBackendEvent_ShowNewMonthLeaderboardScreen(int rank, int point, int version)
        : m_Rank(rank), m_Point(point), m_Version(version) {}
    // Test for -1 before showing it or using it as a position.
    int m_Rank;  // -1 when the player was not on last month's board.
    int m_Point;
    int m_Version;
};

struct CBackendEvent_SendCustomMessage : CEvent {
    // Taken by value and moved in, so the queued record owns its text and the raiser's string may
    // be gone by the time of delivery.
    explicit CBackendEvent_SendCustomMessage(std::string message) : m_Message(std::move(message)) {}
    std::string m_Message;
};

// One record type serves any data name and any player, and its listeners hear all the answers. A
// listener has to compare m_DataName, and m_BackendID where the player matters, before it uses the
// payload. The three strings stand side by side in the constructor, so a swapped pair still
// compiles.
struct CBackendEvent_GetUserReadOnlyDataSpecificCallback : CEvent {
    CBackendEvent_GetUserReadOnlyDataSpecificCallback(bool isSuccess, std::string backendID, std::string dataName,
                                                      std::string stringData, int intData)
        : m_IsSuccess(isSuccess),
          m_BackendID(std::move(backendID)),
          m_DataName(std::move(dataName)),
          m_StringData(std::move(stringData)),
          m_IntData(intData) {}
    bool m_IsSuccess;
    std::string m_BackendID;
    std::string m_DataName;
    std::string m_StringData;
    int m_IntData;
};

struct CBackendEvent_ValidateGemPurchaseCallback : CEvent {
    // A refusal that was answered arrives as (true, false, cost). A listener that tests only
    // m_IsSuccess would take it for a paid purchase.
    CBackendEvent_ValidateGemPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    // No field says which of the two it is, so a listener that must tell a spend from a reward
    // needs to know what was asked for.
    int m_Cost;  // Gems spent, or granted by a reward.
};

struct CBackendEvent_ValidateGoldPurchaseCallback : CEvent {
    CBackendEvent_ValidateGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

struct CBackendEvent_ValidateShopGoldPurchaseCallback : CEvent {
    // What is paid comes before what is received. Both are ints, so the compiler does not notice
    // an exchange of the two.
    CBackendEvent_ValidateShopGoldPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int goldGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_GoldGet(goldGet) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    int m_GoldGet;
};

struct CBackendEvent_ValidateShopPackPurchaseCallback : CEvent {
    CBackendEvent_ValidateShopPackPurchaseCallback(bool isSuccess, bool purchaseSuccess, int gemCost, int packGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_GemCost(gemCost), m_PackGet(packGet) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_GemCost;
    // A kind and not an amount, unlike m_GoldGet in the gold record. Compare it with -1 instead of
    // testing for zero, which may be a pack type.
    int m_PackGet;  // The pack type, or -1.
};

// This record and the daily, monthly and rating ones below have the same shape but stay separate
// types, because the bus routes by type. Merged into one, a quest reward would also reach the
// listeners that wait for a daily claim.
struct CBackendEvent_ServerQuestCompleteCallback : CEvent {
    CBackendEvent_ServerQuestCompleteCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}
    bool m_IsSuccess;
    int m_GemAmount;
};

struct CBackendEvent_ServerClaimDailyRewardCallback : CEvent {
    CBackendEvent_ServerClaimDailyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}
    bool m_IsSuccess;
    int m_GemAmount;
};

struct CBackendEvent_ValidateMonthlyRewardCallback : CEvent {
    CBackendEvent_ValidateMonthlyRewardCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}
    bool m_IsSuccess;
    int m_GemAmount;
};

struct CBackendEvent_ServerRateGameCallback : CEvent {
    CBackendEvent_ServerRateGameCallback(bool isSuccess, int gemAmount)
        : m_IsSuccess(isSuccess), m_GemAmount(gemAmount) {}
    bool m_IsSuccess;
    int m_GemAmount;
};

struct CBackendEvent_ServerAddMagicItemCallback : CEvent {
    // The server's count comes first and the added amount second, both as plain ints that can be
    // swapped unnoticed.
    CBackendEvent_ServerAddMagicItemCallback(bool isSuccess, int serverItemCount, int addAmount, EMagicItem magicItem)
        : m_IsSuccess(isSuccess), m_ServerItemCount(serverItemCount), m_AddAmount(addAmount), m_MagicItem(magicItem) {}
    bool m_IsSuccess;
    int m_ServerItemCount;
    int m_AddAmount;
    // Needed because one record type serves all the items: listeners have to pick out the one they
    // care about.
    EMagicItem m_MagicItem;
};

struct CBackendEvent_ServerActivateMagicItemCallback : CEvent {
    CBackendEvent_ServerActivateMagicItemCallback(bool isSuccess, float serverBoostTimeLeft, EMagicItem magicItem)
        : m_IsSuccess(isSuccess), m_ServerBoostTimeLeft(serverBoostTimeLeft), m_MagicItem(magicItem) {}
    bool m_IsSuccess;
    // Test with "<= -1", since an equality test would miss a value such as -2. Zero is outside
    // that range and does not mean that the item is absent.
    float m_ServerBoostTimeLeft;  // Seconds, or -1 and below when the server holds no such item.
    EMagicItem m_MagicItem;
};

struct CBackendEvent_Server_DeleteAccountCallback : CEvent {
    explicit CBackendEvent_Server_DeleteAccountCallback(bool isCancelDelete) : m_IsCancelDelete(isCancelDelete) {}
    // The only flag here, and not a success flag: true stands for calling off a deletion, false
    // for the deletion itself. Read like the m_IsSuccess of its neighbours, it would turn the
    // meaning round.
    bool m_IsCancelDelete;
};

struct CBackendEvent_Server_DiscordJoinCallback : CEvent {
    explicit CBackendEvent_Server_DiscordJoinCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

}  // namespace mg
