#pragma once

// The game's session with the backend: the login, the loads behind the loading gate, the server's clock, every
// validated spend and reward, the leaderboard and the cloud copy of the save. Without a login, requests are not sent.
// The operations are defined by concern, in the BackendLogin*.cpp files.

#include <optional>
#include <string>
#include <vector>

#include "core/events/BackendEvents.h"
#include "core/events/CSingleton.h"
#include "engine/device/DeviceTypes.h"
#include "engine/scene/Reply.h"
#include "online/backend/CallJournal.h"
#include "online/backend/RetryPause.h"
#include "wire/Accounts.h"
#include "wire/Error.h"
#include "wire/Leaderboard.h"

namespace mg {

struct CGameData;
class UIText;
struct CEventPlayer_GameDataFinishLoaded;

// The answer to a spend or a reward. It goes to its own caller alone, exactly once and never inside the call; when the
// call cannot be made or brings no value, it comes in its failure form:
//
//     BackendLogin::Server_ValidateGemPurchase(cost, {this, [this](const auto& answer) { OnPaid(answer); }});
template <class Record>
using Answer = Reply<const Record&>;

// The preference "SignInMethod": the road of the last successful login.
enum class SignInMethod { GameService, Device, CustomId };
SignInMethod GetSignInMethod();
void SetSignInMethod(SignInMethod method);

class BackendLogin : public CSingleton<BackendLogin> {
public:
    // The session.
    static bool PlayerLoginIsValid() { return !m_PlayerBackendID.empty(); }
    static void StartLogin(bool createAccount);
    static void GameServiceSignInSuccess(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void GameServiceSignInFailed();
    static void LogoutAndRestart();
    // Shuts the gate, so that everything is read again after the scene reload.
    static void RestartGame();
    static void OnSceneStart();
    // Answers with CBackendEvent_ReconnectSuccess or CBackendEvent_ReconnectLogin.
    static void TestConnectionValid();
    static void ReadTitleNews();

    // The server's clock.
    static void GetServerTimeNow();
    static void GetServerTimestamp();
    static void GetGameStartTimestamp();
    static void SetGameStartTimestamp();
    static void OnReachNewDay();
    static void OnReachNewMonth();

    // The account, and the values that only the server writes.
    static void Backend_GetAccountInfo();
    static void Backend_GetPlayerProfile(const std::string& backendID);
    // Answers with CBackendEvent_UpdateDisplayNameStatus.
    static void UpdateUserDisplayName(const std::string& name);
    static void GetGameVersion();
    static void GetUserReadOnlyData(const std::string& backendID);
    static void GetUserReadOnlyDataSpecific(const std::string& backendID, const std::string& dataName);
    static void GetOtherUserReadOnlyData(const std::string& backendID, std::vector<std::string> keys, Node* caller);
    static void ResetCustomGemAdd();
    static void SetCustomCall();
    static void OnLoadCloudDataComplete();

    // Links. `serverAuthCode` is the local player's id on an iPhone.
    static void Backend_LinkGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void ForceLinkAndroidDevice();
    static void ForceLinkIOSDevice();

    // Spends and rewards.
    // Those that take a PaidEffect go through the CallJournal, which applies the effect before the answer comes.
    static void Server_ValidateGemPurchase(int gemCost, PaidEffect effect,
                                           Answer<CBackendEvent_ValidateGemPurchaseCallback> answer);
    static void Server_ValidateShopGoldPurchase(int IAPIndex, PaidEffect effect,
                                                Answer<CBackendEvent_ValidateShopGoldPurchaseCallback> answer);
    static void Server_ValidateShopPackPurchase(int IAPIndex, PaidEffect effect,
                                                Answer<CBackendEvent_ValidateShopPackPurchaseCallback> answer);
    static void Server_ValidateGoldPurchase(int goldCost, Answer<CBackendEvent_ValidateGoldPurchaseCallback> answer);
    static void Server_ClaimEarlySupporterReward(PaidEffect effect,
                                                 Answer<CBackendEvent_ValidateGemPurchaseCallback> answer);
    static void Server_FinishWatchGemAd(PaidEffect effect, Answer<CBackendEvent_ValidateGemPurchaseCallback> answer);
    static void Server_RateGame(bool isRateGame, PaidEffect effect,
                                Answer<CBackendEvent_ServerRateGameCallback> answer);
    static void Server_ClaimDailyReward(bool isWatchAd, PaidEffect effect,
                                        Answer<CBackendEvent_ServerClaimDailyRewardCallback> answer);
    static void Server_ValidateQuestCompleted(int gemRewardCount, PaidEffect effect,
                                              Answer<CBackendEvent_ServerQuestCompleteCallback> answer);
    static void Server_ValidateMonthlyReward(int ranking, int version, PaidEffect effect,
                                             Answer<CBackendEvent_ValidateMonthlyRewardCallback> answer);
    static void Server_AddMagicItemCount(EMagicItem magicItem, int amount,
                                         Answer<CBackendEvent_ServerAddMagicItemCallback> answer);
    static void Server_ActivateMagicItem(EMagicItem magicItem,
                                         Answer<CBackendEvent_ServerActivateMagicItemCallback> answer);
    static void Server_DiscordJoin(Answer<CBackendEvent_Server_DiscordJoinCallback> answer);
    static void Server_AddMegablastCount();
    // Queues CBackendEvent_Server_DeleteAccountCallback once the server has it.
    static void Server_MarkDeletion(bool bCancelDelete);

    // The leaderboard. The page comes as CBackendEvent_GetLeaderboardSuccess.
    static void Backend_GetGlobalLeaderboard();
    static void GetPlayerLeaderboardStat();
    static void CheckGlobalLeaderboardVersion();
    static void Server_AddGlobalPoint(int amount);

    // The cloud copy of the save, one transfer at a time. Each answers with CBackendEvent_SaveLoadCloudFileSuccess,
    // except for an upload that fails.
    static void LoadAllCloudFiles();
    static void UploadFile(const std::string& fileName);
    // Before a forced upload: if a transfer is running, the upload follows it instead of being dropped.
    static void ReleaseCloudFileLock();
    static bool IsTransferringCloudFile() { return m_GlobalCloudFileLock > 0; }

    static inline std::string m_PlayerBackendID;
    static inline std::string m_PlayerEntityID;
    static inline std::string m_PlayerEntityType;
    // Some login has succeeded in this process.
    static inline bool m_HasLogin = false;
    static inline bool m_SignedInGameService = false;
    // Restarted without a login: the next scene start chooses a road again.
    static inline bool m_IsRestarting = false;
    static inline bool m_FinishedAllDataLoading = false;
    static inline int m_LoadingSuccessCount = 0;
    static constexpr int m_LoadingSuccessMaxCount = 7;
    static inline bool m_CanClaimDailyReward = false;
    static inline bool m_ForceCloudLoad = false;
    static inline int m_CurrentDay = 0;
    static inline int m_GlobalPointServer = 0;

    // Shows why the server-held data could not be read.
    Handle<UIText> m_Text;

private:
    enum class Road { CustomId, AndroidDevice, IOSDevice };
    // What is known of the backend's copy. Nothing is uploaded over one that has not been looked at.
    enum class CloudCopy { Unknown, Absent, Present };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void CPlayer_OnReconnectLogin(const CBackendEvent_ReconnectLogin& event);

    static void StartLoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void Backend_Login(bool createAccount);
    static void Backend_LoginWithCustomId(bool createAccount);
    static void Backend_LoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void OnGameServiceLogin(const wire::LoginResult& result);
    static void OnLoginFailed(Road road, const wire::Error& error);
    static void StoreLogin(const wire::LoginResult& result);
    static void FinishOffline();

    static void Backend_LoginSuccessAll();
    static void FinishGetServerTimeNow();
    static void EvaluateLoadingGate();
    void KeepSessionAlive();
    static void ResendFailedReads();
    static void ReadServerTimestamp(const std::string& text);

    static void ApplyReadOnlyData(const wire::PlayerData& held);
    static void OnFinishGetUserReadOnlyData();
    static void HoldSupportCommand(const std::string& command);
    static void ApplyHeldSupportCommand();
    static void ClearSupportCommandOnceSaved();
    static void ApplyAccountInfo(const wire::AccountInfo& info);
    static void Backend_LinkGoogle(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void Backend_LinkApple(const std::string& serverAuthCode, const ServerCredentials& credentials);

    void EvaluateLeaderboardReset();
    static void ReadLastSeason(int version);

    static void GetActualFile(const std::string& address);
    static void DownloadFile(const std::string& address);
    static void ForgetRefusedDownloads();
    static void SettleWithoutUsableCopy();
    static void EndDownload(bool isSuccess, bool noSaveFileOnServer);
    static void OnInitFileUpload(const std::string& address);
    static void OnInitFailed(const wire::Error& error);
    static void FinalizeUpload(const CGameData& uploaded);
    static void OnUploadSuccess(const CGameData& uploaded);
    static void OnSharedFailure(const wire::Error& error);
    static void EndTransfer();

    static inline bool m_OfflineMode = false;
    static inline int m_LoginFailTryAgainAmount = 0;
    static inline bool m_RestartGameAfterSignIn = false;
    static inline bool m_CallLoginSuccessAfterRestart = false;

    // The loading steps, beside the login and the cloud copy.
    static inline bool m_SuccessGetServerTime = false;
    static inline bool m_FinishGetUserReadOnlyData = false;
    static inline bool m_SuccessGetServerTimeNow = false;
    static inline bool m_FinishGetGameVersion = false;
    static inline bool m_FinishGetPlayerLeaderboardStat = false;

    // While the gate is shut, each read that failed is sent again on its own, and so is a login that failed.
    static inline RetryPause m_LoginRetry;
    static inline RetryPause m_ServerTimeNowRetry;
    static inline RetryPause m_GameStartRetry;
    static inline RetryPause m_ServerTimestampRetry;
    static inline RetryPause m_HeldDataRetry;
    static inline RetryPause m_VersionRetry;
    static inline RetryPause m_LeaderboardStatRetry;
    // A login sent again in the background fails without sending the player to the no-connection screen.
    static inline bool m_IsQuietLogin = false;

    // Requests under way.
    static inline bool m_AttemptToGetServerTime = false;
    static inline bool m_IsGettingServerTime = false;
    static inline bool m_IsAddingGlobalPoint = false;

    // A support command read from the server, waiting for the gate; then, once carried out, waiting to be cleared.
    static inline std::optional<std::string> m_HeldSupportCommand;
    static inline std::optional<std::string> m_AppliedSupportCommand;
    static inline std::pair<int, int> m_SaveBeforeSupportCommand;
    static inline bool m_IsClearingSupportCommand = false;

    static inline bool m_IsQueueNextDayCall = false;
    static inline bool m_CanGetGlobalLeaderboard = true;
    static inline std::optional<wire::Leaderboard> m_GlobalLeaderboardCachedData;

    static inline int m_GlobalCloudFileLock = 0;
    static inline std::string m_ActiveUploadCloudFileName;
    static inline CloudCopy m_CloudCopy = CloudCopy::Unknown;
    static inline bool m_DownloadFollows = false;
    static inline bool m_UploadFollows = false;
    // Downloads of the cloud copy in a row that the server refused or answered with bytes that are no save, and the
    // last such bytes.
    static inline int m_RefusedDownloads = 0;
    static inline std::optional<std::string> m_UnreadableCloudBytes;

    float m_ReLoginTimer = 0;
    float m_NewsGetTimer = 0;
    float m_GlobalLeaderboardGetResetTimer = 0;
};

}  // namespace mg
