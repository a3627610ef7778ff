// The reads that follow a login, and the gate that opens when all seven loading steps are done.

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendFriendGroup.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/client/Call.h"
#include "wire/Functions.h"

namespace mg {
namespace {

constexpr float m_ReLoginTime = 7;
constexpr float m_NewsGetTime = 300;
constexpr int kShopScreen = 0;
constexpr int kLastScreenThatLoads = 1;

}  // namespace

// A login made beyond scene 1, such as a renewed session in scene 2, stops after setting the flag
// and starts none of these reads again.
void BackendLogin::Backend_LoginSuccessAll() {
    m_HasLogin = true;
    if (GameInstance::m_CurrentSceneIndex > kLastScreenThatLoads) return;
    GetServerTimeNow();
    GetGameStartTimestamp();
    GetServerTimestamp();
    GetPlayerLeaderboardStat();
}

// Of these reads, the held data and the game version count towards the loading gate, so
// ResendFailedReads sends those two again. The tags, account info, news and profile do not hold
// the gate shut.
void BackendLogin::FinishGetServerTimeNow() {
    GetUserReadOnlyData(m_PlayerBackendID);
    BackendFriendGroup::GetPlayerTags(m_PlayerBackendID);
    Backend_GetAccountInfo();
    GetGameVersion();
    ReadTitleNews();
    Backend_GetPlayerProfile(m_PlayerBackendID);
}

void BackendLogin::ReadTitleNews() {
    Call(wire::GetTitleNews{},
         [](const wire::TitleNews& news) { CEventManager::QueueEvent(CBackendEvent_GetNewsUpdate(news)); });
}

// Covers game data that finishes loading after the gate has opened. Before that nothing is queued
// here, because EvaluateLoadingGate queues the same event itself when it opens.
void BackendLogin::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (m_FinishedAllDataLoading) CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
}

void BackendLogin::Update() {
    EvaluateLeaderboardReset();
    if (m_FinishedAllDataLoading) return KeepSessionAlive();
    EvaluateLoadingGate();
    ResendFailedReads();
}

// Each step waits for its own pause, so one that keeps failing holds back none of the others.
void BackendLogin::ResendFailedReads() {
    const float delta = Time::Delta();
    if (!PlayerLoginIsValid()) {
        // In offline mode no new login is attempted from here, so the gate stays short of its
        // login step.
        if (m_OfflineMode || !m_LoginRetry.IsDue(delta)) return;
        m_IsQuietLogin = true;
        return StartLogin(false);
    }
    if (GameInstance::m_IsGameRestarting) return;
    if (m_ServerTimeNowRetry.IsDue(delta)) GetServerTimeNow();
    if (m_GameStartRetry.IsDue(delta)) GetGameStartTimestamp();
    if (m_ServerTimestampRetry.IsDue(delta)) GetServerTimestamp();
    if (m_LeaderboardStatRetry.IsDue(delta)) GetPlayerLeaderboardStat();
    if (m_HeldDataRetry.IsDue(delta)) GetUserReadOnlyData(m_PlayerBackendID);
    if (m_VersionRetry.IsDue(delta)) GetGameVersion();
    BackendSaveData::ResendCloudLoad(delta);
}

void BackendLogin::KeepSessionAlive() {
    ClearSupportCommandOnceSaved();
    if (PlayerLoginIsValid() || m_OfflineMode) {
        m_NewsGetTimer += Time::Delta();
        // The timer also runs outside the shop screen. With 400 gathered elsewhere, the news is
        // read on the first update in the shop, and the count then starts again from 0.
        if (m_NewsGetTimer < m_NewsGetTime || GameInstance::m_CurrentSceneIndex != kShopScreen) return;
        m_NewsGetTimer = 0;
        ReadTitleNews();
    } else {
        m_ReLoginTimer += Time::Delta();
        if (m_ReLoginTimer < m_ReLoginTime) return;
        m_ReLoginTimer = 0;
        StartLogin(false);
    }
}

void BackendLogin::EvaluateLoadingGate() {
    // Each flag adds 0 or 1, and the sum is made afresh on every pass, so a step that is started
    // again, as GetPlayerLeaderboardStat does by lowering its flag, takes its point back.
    m_LoadingSuccessCount = PlayerLoginIsValid() + m_SuccessGetServerTime + BackendSaveData::m_CloudLoadDataComplete +
                            m_FinishGetUserReadOnlyData + m_SuccessGetServerTimeNow + m_FinishGetGameVersion +
                            m_FinishGetPlayerLeaderboardStat;
    if (m_LoadingSuccessCount < m_LoadingSuccessMaxCount) return;

    m_IsRestarting = false;
    if (m_IsQueueNextDayCall) {
        // A queued new day keeps the gate shut until the player is at the Start level. The flag is
        // lowered before the call, and the same pass then goes on to open the gate.
        if (CPlayerData::m_CurrentLevelName != ELevelName::Start) return;
        m_IsQueueNextDayCall = false;
        OnReachNewDay();
    }
    // From the next Update on, KeepSessionAlive takes over, and it is there that the support
    // command applied below gets cleared once a save holds it.
    m_FinishedAllDataLoading = true;
    ApplyHeldSupportCommand();
    CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
}

}  // namespace mg
