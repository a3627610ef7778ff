/*
 * Runs the cloud side of a login as two separate waits, one for the cloud load and one for the
 * server's measure of the absence, which meet in HandOnTimeAway. Init starts the load and its
 * answer comes back as an event: success, or a load that is skipped, leads to
 * LoadCloudDataComplete, while a failed transfer starts a pause that ResendCloudLoad checks. The
 * flags of these waits are static and belong to one login, so ForgetLogin has to clear them before
 * Init acts again. SaveCloudData and SetUserData drop what comes too early instead of queuing it.
 */
#include "online/backend/BackendSaveData.h"

#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "online/backend/BackendLogin.h"
#include "online/client/Call.h"

namespace mg {
namespace {

constexpr float kForceSyncPatience = 10;
constexpr float kForceSyncPollSeconds = 1;
// Long enough for the settings screen, which carries out the forced save, to have started the upload.
constexpr float kForcedSaveLead = 1.5f;

// The arguments fill the tags purely by position, so a new field needs its tag and its argument at
// the same place. The coin value and the name of its notation share the M tag with no separator.
std::string ProgressSummary() {
    const BigNumberValue& coins = CPlayerData::m_CoinValue;
    return fmt::format("GW:{}_M:{}{}_F:{}_MCLV:{}_PWA:{}_TC:{}_BC:{}_TI:{}_STI:{}_USGI:{}", Device::kApplicationVersion,
                       coins.value, EnumName(coins.notation), CPlayerData::m_FamePoint,
                       InventoryBase::GetMainCounterLevel(), CPlayerData::m_DailyBoostPowerupActivated,
                       CPlayerData::m_TotalCustomerCount, InventoryBase::GetTotalBuilderCount(),
                       CPlayerData::m_TutorialIndex, CPlayerData::m_TutorialSubgroupIndex,
                       CPlayerData::m_UserSegmentIndex);
}

// Takes the reply by value, because the routine outlives the call that started it. If no transfer
// is running once the 1.5 seconds are over, the loop ends at once and the reply is given.
Routine AwaitUpload(Reply<> next) {
    co_await Seconds(kForcedSaveLead);
    while (BackendLogin::IsTransferringCloudFile()) co_await NextFrame();
    next();
}

}  // namespace

bool BackendSaveData::PlayerLoginIsValid() { return BackendLogin::PlayerLoginIsValid(); }

void BackendSaveData::Init() {
    // Further calls during the same login stop here, so neither the load nor the loading screen
    // flag is touched twice.
    if (std::exchange(m_PlayerHasLoggedIn, true)) return;
    Instance()->LoadUserCloudData();
    GameInstance::m_CanStartLoadingScreen = true;
}

void BackendSaveData::ForgetLogin() {
    m_PlayerHasLoggedIn = m_CloudLoadDataComplete = m_LoadServerTimeComplete = m_LoadServerTimeEvaluated = false;
    m_CloudLoadRetry = {};
}

void BackendSaveData::LoadUserCloudData() {
    // Without a valid login nothing is sent, but counting it as a failure lets ResendCloudLoad try
    // again later.
    if (!PlayerLoginIsValid()) return m_CloudLoadRetry.Failed();
    // The force flag holds for one load only. It stands first in the condition so that it is used
    // up even when m_CanCloudLoad alone would skip the load.
    if (std::exchange(CGameManager::Instance()->m_ForceNoCloudSaveLoad, false) || !CPlayerData::m_CanCloudLoad) {
        return LoadCloudDataComplete();
    }
    m_CloudLoadRetry.Sent();
    CGameManager::LoadGameFromCloud();
    CEventManager::AddListener(this, &BackendSaveData::OnLoadCloudFileSuccess);
    CPlayerData::m_CanCloudLoad = false;
}

void BackendSaveData::ResendCloudLoad(float delta) {
    if (m_PlayerHasLoggedIn && !m_CloudLoadDataComplete && m_CloudLoadRetry.IsDue(delta)) {
        Instance()->LoadUserCloudData();
    }
}

// The game manager has heard the record first, and may already have adopted the copy and begun a restart.
void BackendSaveData::OnLoadCloudFileSuccess(const CBackendEvent_SaveLoadCloudFileSuccess& event) {
    // Saves are reported through the same event; one that finishes meanwhile must leave the
    // listener in place for the load.
    if (!event.m_IsLoad) return;
    CEventManager::RemoveListener(this, &BackendSaveData::OnLoadCloudFileSuccess);
    if (event.m_IsSuccess) return CloudLoadSuccess();
    if (event.m_NoSaveFileOnServer) return;
    // The comparison has to run before anything is saved, so a failed transfer is tried again.
    CPlayerData::m_CanCloudLoad = true;
    m_CloudLoadRetry.Failed();
}

void BackendSaveData::CloudLoadSuccess() {
    m_CloudLoadRetry.Succeeded();
    Instance()->LoadCloudDataComplete();
    // Left false, this would make the next LoadUserCloudData skip the transfer.
    CPlayerData::m_CanCloudLoad = true;
}

void BackendSaveData::LoadCloudDataComplete() {
    if (std::exchange(m_CloudLoadDataComplete, true)) return;
    m_ForceSyncSuccess = true;
    BackendLogin::OnLoadCloudDataComplete();
    HandOnTimeAway();
}

void BackendSaveData::UpdateTimePassed(int timePassed) {
    m_LoadServerTimeComplete = true;
    Instance()->m_TimePassed = timePassed;
    Instance()->HandOnTimeAway();
}

void BackendSaveData::HandOnTimeAway() const {
    // The exchange comes last so that the flag is set only when both waits are over. If 600
    // arrives before the cloud load is settled, it stays in m_TimePassed and is queued by
    // LoadCloudDataComplete; a later figure in the same login is stored but not queued.
    if (!m_CloudLoadDataComplete || !m_LoadServerTimeComplete || std::exchange(m_LoadServerTimeEvaluated, true)) return;
    CEventManager::QueueEvent(CBackendEvent_EvaluateTimePassed(m_TimePassed));
}

void BackendSaveData::SaveCloudData() {
    if (BackendLogin::m_FinishedAllDataLoading) CGameManager::SaveGameToCloud();
}

void BackendSaveData::SaveOtherGameData() {
    // SetUserData checks this flag too; testing it here saves building the summary for nothing.
    if (m_CloudLoadDataComplete) SetUserData({{"GameData", ProgressSummary()}});
}

void BackendSaveData::AfterForcedCloudSave(Reply<> next) {
    CEventManager::QueueEvent(CEventPlayer_ForceCloudSave());
    Instance()->StartRoutine(AwaitUpload(std::move(next)));
}

void BackendSaveData::SetUserData(std::map<std::string, std::string> data) {
    if (!m_CloudLoadDataComplete || !BackendLogin::m_FinishedAllDataLoading || !PlayerLoginIsValid()) return;
    Call(wire::SetUserData{std::move(data)});
}

void BackendSaveData::RemoveUserData(std::vector<std::string> keys) {
    if (PlayerLoginIsValid()) Call(wire::RemoveUserData{std::move(keys)});
}

void BackendSaveData::UpdateTimeStamp() {
    if (!CPlayerData::m_HasFinishedTutorial) return;
    SetUserData({{"TotalTimePassed", std::to_string(ToInt(CGameManager::m_TotalTimePassed))}});
}

bool BackendSaveData::StartForceLoadGame() {
    if (GameInstance::m_IsSyncingToCloud) return false;
    // Raises the syncing flag before the polling routine first tests it, one second in.
    Instance()->ForceSyncCloud();
    Instance()->StartRoutine(Instance()->EvaluateLoadCloudData());
    return true;
}

void BackendSaveData::ForceSyncCloud() {
    LoadUserCloudData();
    m_ForceSyncSuccess = false;
    GameInstance::m_IsSyncingToCloud = true;
    m_FailSafeForceSyncCoroutine = StartRoutine(FailSafeForceSync());
}

Routine BackendSaveData::FailSafeForceSync() {
    co_await Seconds(kForceSyncPatience);
    GameInstance::m_IsSyncingToCloud = false;
}

Routine BackendSaveData::EvaluateLoadCloudData() {
    do {
        co_await Seconds(kForceSyncPollSeconds);
    } while (!m_ForceSyncSuccess && GameInstance::m_IsSyncingToCloud);
    if (std::exchange(m_ForceSyncSuccess, false)) co_await GoMainScreenLevelDelayed();
}

Routine BackendSaveData::GoMainScreenLevelDelayed() {
    GameInstance::m_CurrentSceneIndex = 0;
    co_await Seconds(0.1f);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

}  // namespace mg
