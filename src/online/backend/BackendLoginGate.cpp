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

void BackendLogin::Backend_LoginSuccessAll() {
    m_HasLogin = true;
    if (GameInstance::m_CurrentSceneIndex > kLastScreenThatLoads) return;
    GetServerTimeNow();
    GetGameStartTimestamp();
    GetServerTimestamp();
    GetPlayerLeaderboardStat();
}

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

void BackendLogin::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (m_FinishedAllDataLoading) CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
}

void BackendLogin::Update() {
    EvaluateLeaderboardReset();
    if (m_FinishedAllDataLoading) return KeepSessionAlive();
    EvaluateLoadingGate();
    RestartOnceBackendReturns();
}

// The loading steps are asked for once, so an outage during them would leave the shop shut for the rest of the session.
void BackendLogin::RestartOnceBackendReturns() {
    const auto isStalled = [] {
        return PlayerLoginIsValid() && !m_FinishedAllDataLoading && !GameInstance::m_IsGameRestarting;
    };
    m_ReLoginTimer = isStalled() ? m_ReLoginTimer + Time::Delta() : 0;
    if (m_ReLoginTimer < m_ReLoginTime) return;
    m_ReLoginTimer = 0;
    Call(
        wire::GetServerTimeNow{},
        [isStalled](const wire::FunctionResult& result) {
            if (result.Text() && isStalled() && !m_SuccessGetServerTimeNow) CGameManager::RestartGame();
        },
        [isStalled](const wire::Error&) {
            if (isStalled()) m_SuccessGetServerTimeNow = false;
        });
}

void BackendLogin::KeepSessionAlive() {
    if (PlayerLoginIsValid() || m_OfflineMode) {
        m_NewsGetTimer += Time::Delta();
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
    m_LoadingSuccessCount = PlayerLoginIsValid() + m_SuccessGetServerTime + BackendSaveData::m_CloudLoadDataComplete +
                            m_FinishGetUserReadOnlyData + m_SuccessGetServerTimeNow + m_FinishGetGameVersion +
                            m_FinishGetPlayerLeaderboardStat;
    if (m_LoadingSuccessCount < m_LoadingSuccessMaxCount) return;

    m_IsRestarting = false;
    if (m_IsQueueNextDayCall) {
        if (CPlayerData::m_CurrentLevelName != ELevelName::Start) return;
        m_IsQueueNextDayCall = false;
        OnReachNewDay();
    }
    m_FinishedAllDataLoading = true;
    CEventManager::QueueEvent(CBackendEvent_FinishBackendDataLoading());
}

}  // namespace mg
