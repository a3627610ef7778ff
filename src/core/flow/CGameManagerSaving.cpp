// The save points, and the settling of the local save against the cloud copy.

#include "core/events/BackendEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "core/ports/BackendSession.h"
#include "core/ports/CloudSave.h"
#include "engine/storage/Preferences.h"

namespace mg {
namespace {

constexpr float kSecondsBetweenSaves = 5;
constexpr float kSecondsBetweenSceneSaves = 300;
constexpr float kSecondsPerChangePoint = 300;
constexpr float kSceneSaveDelay = 0.02f;

std::string LoginId() { return Port<BackendSession>::Get().GetPlayerBackendID(); }

// The check for an empty id matters when no id is known for the login either: two empty ids would
// compare equal and make a record without an owner pass as this account's.
bool IsOfThisAccount(const CGameData& record) {
    return !record.m_LastLoginBackendID.empty() && record.m_LastLoginBackendID == LoginId();
}

// Files and memory are cleared together, because LoadDelay does not read the disk again after a
// restart and the old game would go on from memory.
void WipeLocalGame() {
    CSaveLoad::Delete();
    CSaveLoad::DeleteBackup();
    CSaveLoad::DeleteCloudFile();
    CSaveLoad::m_SavedGame = {};
    CPlayerData::CreateDefaultData(false);
    // The starting objects are placed only at the tutorial's very first step.
    CPlayerData::m_TutorialSubgroupIndex = 0;
}

void RestartForAnotherAccount() {
    CPlayerData::m_CanCloudLoad = false;
    // Makes SaveGame refuse, so the scene change of this restart does not save.
    GameInstance::m_LoadingDifferentAccount = true;
    CGameManager::RestartGame();
}

}  // namespace

void CGameManager::AdvanceSaveTimers(float delta) {
    m_ForceSyncCloudResetTimer += delta;
    // Marks the data as changed every 300 s, which lets the next full save upload it.
    if ((m_CloudSaveDirtyTimer += delta) >= kSecondsPerChangePoint) {
        m_CloudSaveDirtyTimer = 0;
        GameInstance::SetIsSaveDataDirtySyncToCloud(true);
    }
    if (m_HasSavedGame && (m_HasSavedGameTimer += delta) > kSecondsBetweenSaves) {
        m_HasSavedGameTimer = 0;
        m_HasSavedGame = false;
    }
    // The timer runs only while the permit is missing. If it is granted at second 300 and used at
    // 400, the next one comes at 700, not at 600.
    if (!m_CanSaveGame && (m_CanSaveGameTimer += delta) >= kSecondsBetweenSceneSaves) {
        m_CanSaveGameTimer = 0;
        m_CanSaveGame = true;
    }
}

bool CGameManager::MaySave() {
    return GameInstance::m_CanStartLoadingScreen && GameInstance::m_FinishedSavefileLoading;
}

bool CGameManager::SaveLocalFileNow() {
    if (!CanChangeScene() || !MaySave()) return false;
    // Both stamps are set before the write so that the file can carry them; IsOfThisAccount later
    // judges a record by its id.
    CPlayerData::m_LastLocalExitTime = Time::UtcNow();
    CPlayerData::m_LastLoginBackendID = LoginId();
    if (!CGameData::instance.SaveGameData(false)) return false;
    // Kept as text, which AddTimeAwayToTotal parses back. It is written only after the file was,
    // so the total does not run ahead of a failed save.
    Preferences::SetString(kTotalTimePassedKey, fmt::to_string(m_TotalTimePassed));
    return true;
}

void CGameManager::SaveGameData(bool ignoreCloudSave) {
    if (m_HasSavedGame && !ignoreCloudSave) return;
    // A refused or failed write leaves m_HasSavedGame unset, so the next attempt need not wait.
    if (!SaveLocalFileNow()) return;

    if (!ignoreCloudSave) {
        Port<CloudSave>::Get().SaveOtherGameData();
        Port<BackendSession>::Get().SetGameStartTimestamp();
        if (GameInstance::m_IsSaveDataDirtySyncToCloud) Port<CloudSave>::Get().SaveCloudData();
    }
    // A local-only save starts the pause as well: one made at second 10 holds back ordinary saves
    // until just after second 15.
    m_HasSavedGame = true;
    m_HasSavedGameTimer = 0;
}

void CGameManager::SaveGame(bool forceSave) {
    if (GameInstance::m_LoadingDifferentAccount || !(forceSave || m_CanSaveGame)) return;
    After(kSceneSaveDelay, [this] {
        // A second call within the 0.02 s still finds the permit, but once the first has written,
        // the 5 s limit in SaveGameData drops it.
        m_CanSaveGame = false;
        SaveGameData(false);
    });
}

void CGameManager::LoadGameFromCloud() {
    if (!Instance()->m_ForceNoCloudSaveLoad) Port<CloudSave>::Get().LoadAllCloudFiles();
}

void CGameManager::SaveGameToCloud() {
    // Before the comparison the cloud record is unknown, and an upload could replace a newer copy.
    if (!GameInstance::m_FinishedSavefileLoading) return;
    if (!Instance()->m_ForceNoCloudSaveLoad) CGameData::UploadIfNewerThanCloud();
}

void CGameManager::OnSaveLoadCloudFileSuccess(const CBackendEvent_SaveLoadCloudFileSuccess& event) {
    // A server without a save file has given a valid answer; a failed connection has not. The
    // latter changes nothing here, so saves and uploads that wait for the comparison keep waiting.
    const bool connectionFailed = !event.m_IsSuccess && !event.m_NoSaveFileOnServer;
    if (!event.m_IsLoad || connectionFailed) return;

    // Empties the record so that a copy from an earlier download is not taken for the server's.
    if (event.m_NoSaveFileOnServer) CSaveLoad::m_SavedGameBackup = {};
    event.m_IsSuccess ? SettleWithCloudCopy() : SettleWithoutCloudCopy();
    // Set last, as it opens the save points. AdoptCloudCopy has to write before that and therefore
    // calls CGameData directly, past MaySave.
    GameInstance::m_FinishedSavefileLoading = true;
}

void CGameManager::SettleWithoutCloudCopy() {
    // A local game of this account goes on as it is; any other is wiped, so that it does not
    // continue under this login.
    if (IsOfThisAccount(CSaveLoad::m_SavedGame)) {
        Port<CloudSave>::Get().CloudLoadSuccess();
        GameInstance::m_LoadingDifferentAccount = false;
    } else {
        WipeLocalGame();
        RestartForAnotherAccount();
    }
}

void CGameManager::SettleWithCloudCopy() {
    CGameData& cloud = CSaveLoad::m_SavedGameBackup;
    // Without a readable copy there is nothing to overwrite the local save with.
    if (std::exchange(m_ForceOverwriteLocalSave, false) && !cloud.IsCoinNull()) {
        cloud.OverwriteBackendID();
        AdoptCloudCopy(true);
        CPlayerData::m_CanCloudLoad = false;
        GameInstance::m_LoadingDifferentAccount = false;
        RestartGame();
        return;
    }

    // Must be read before AdoptCloudCopy, which stamps the current id on the copy and would hide
    // where it came from.
    const bool isForeign = !IsOfThisAccount(cloud);
    if (isForeign) CSaveLoad::DeleteCloudFile();
    // With a local save of account A, login B and a readable copy of B, the copy is adopted
    // without being written back. If the local save is B's own, only a newer cloud version
    // replaces it; otherwise nothing changes.
    if (!IsOfThisAccount(CSaveLoad::m_SavedGame) && !cloud.IsCoinNull()) {
        AdoptCloudCopy(isForeign);
        RestartForAnotherAccount();
    } else if (CGameData::IsCloudVersionNewerThanLocal()) {
        AdoptCloudCopy(isForeign);
        RestartGame();
    }
}

// A copy that was stamped with another id is written back, or every later download would adopt it again.
void CGameManager::AdoptCloudCopy(bool writeBack) {
    // Stamped before the copying, so that the local record counts as this account's after the
    // restart.
    CSaveLoad::m_SavedGameBackup.m_LastLoginBackendID = LoginId();
    CSaveLoad::m_SavedGame = CSaveLoad::m_SavedGameBackup;
    CGameData::PropagateLoadData(CSaveLoad::m_SavedGame);
    if (!writeBack) return;

    // The download after the restart could overtake the upload.
    m_ForceNoCloudSaveLoad = true;
    // The upload depends on the local write, so a failed write does not send out an outdated file.
    if (CGameData::instance.SaveGameData(false)) Port<CloudSave>::Get().UploadFile(kCloudSaveFileName);
}

}  // namespace mg
