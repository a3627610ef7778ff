// Taking a tutorial up when the game starts.

#include <tuple>

#include "core/content/InventoryBase.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "screens/build/PlaceObjectUI.h"
#include "screens/settings/PlayerName.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialResume.h"
#include "shop/placement/PlaceObjectManager.h"
#include "shop/restock/RestockerObjectManager.h"

namespace mg {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kLoadingScreenDelay = 0.5f;
constexpr int kEstablishedCounterLevel = 2;

TutorialPosition PlayerPosition() { return {CPlayerData::m_TutorialIndex, CPlayerData::m_TutorialSubgroupIndex}; }

void MovePlayerTo(TutorialPosition position) {
    CPlayerData::m_TutorialIndex = position.tutorial;
    CPlayerData::m_TutorialSubgroupIndex = position.step;
}

void ResetKeeping(auto&... values) {
    const std::tuple kept(values...);
    CPlayerData::CreateDefaultData(false);
    std::tie(values...) = kept;
}

// What the backend holds has just been read from it, and is not the shop's to forget.
void StartFreshShop() {
    using P = CPlayerData;
    const std::string name = P::GetPlayerName();
    ResetKeeping(P::m_GemAmount, P::m_TotalGemAdd, P::m_MegaBlastCount, P::m_HasRatedGame,
                 P::m_ClaimedEarlySupporterReward, P::m_GlobalPoint, P::m_LeaderboardVersion,
                 P::m_LeaderboardLastMonthRanking, P::m_LeaderboardLastMonthRankingDebug, P::m_MICurrentCountList,
                 P::m_MITotalCountList, P::m_MIBoostTimeList, P::m_MIIsBoostActiveList);
    if (HasChosenName(name)) P::SetPlayerName(name);
    // Placing the starting objects would let a crowd in.
    GameInstance::m_CanSpawnCustomer = false;
    PlaceObjectManager::Instance()->ClearAllPlacedObject();
}

}  // namespace

void TutorialManager::OnEnable() {
    CEventManager::AddListener(this, &TutorialManager::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &TutorialManager::OnFinishHideLoadingScreen);
}

void TutorialManager::OnDisable() {
    CEventManager::RemoveListener(this, &TutorialManager::OnFinishBackendDataLoading);
    CEventManager::RemoveListener(this, &TutorialManager::OnFinishHideLoadingScreen);
}

void TutorialManager::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    m_HasInit = true;
    StartRoutine(DelayStart());
}

// The loading screen has given up on the backend.
void TutorialManager::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    if (!m_HasInit) StartRoutine(DelayStart());
}

Routine TutorialManager::DelayStart() {
    co_await Seconds(kStartDelay);
    while (!PlaceObjectManager::Instance()->IsLayoutLoaded()) co_await NextFrame();
    if (GameInstance::m_IsGameRestarting) co_return;

    // Data that arrives late must not send a running tutorial back behind its open screens, but it may end it.
    if (m_IsShown && !CPlayerData::m_HasFinishedTutorial) co_return;
    if (m_IsShown) LiftRestrictions();

    SettlePosition();
    Init();
    if (m_IsShown && PlayerPosition() == kOrderPosition) SelectBike();
}

void TutorialManager::SettlePosition() {
    if (!CPlayerData::m_HasFinishedTutorial && CPlayerData::m_TutorialIndex == m_TutorialIndex) {
        MovePlayerTo(ResumePosition({m_TutorialIndex, NearestStep(CPlayerData::m_TutorialSubgroupIndex)}));
        if (PlayerPosition() != TutorialPosition{0, 0}) return;

        const bool isEstablished = InventoryBase::GetMainCounterLevel() >= kEstablishedCounterLevel;
        if (!isEstablished || CGameManager::Instance()->m_ForceResetTutorial) return StartFreshShop();
        CPlayerData::m_HasFinishedTutorial = true;
    }
    if (!CPlayerData::m_HasFinishedTutorial) return;
    MovePlayerTo({kFinishedIndex, 0});
    m_HasFinishedTutorial = true;
    // The flag outlives a restart, which may have brought a finished shop from the cloud.
    GameInstance::m_CanSpawnCustomer = true;
}

void TutorialManager::SelectBike() {
    if (m_ActionBar.GetMainSelectionUIState() == EMainSelectionUIState::RestockerSelected) return;
    RestockerObjectManager::OnTouchRestocker(0, true);
}

Routine TutorialManager::StartFirstTutorialLevel() {
    co_await Seconds(kLoadingScreenDelay);
    GameInstance::m_CanStartLoadingScreen = true;
}

}  // namespace mg
