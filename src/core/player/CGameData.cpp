/*
 * Moves saved values between the save record and the live player state, and decides whether the
 * local or the cloud save is newer. Both directions walk the same schema, which pairs a record
 * field with the state it mirrors. Saving advances the counter, copies the state and writes a
 * file; loading validates the record, restores the state over fresh defaults and queues events
 * with the new amounts. The cloud functions compare two records held by CSaveLoad, the local save
 * and the backup, which stands for the cloud copy.
 */
#include "core/player/CGameData.h"

#include <algorithm>

#include "core/events/CEventManager.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "core/player/SaveSchema.h"
#include "core/player/SaveValidation.h"
#include "core/ports/BackendSession.h"
#include "core/ports/CloudSave.h"
#include "engine/device/Device.h"

namespace mg {
namespace {

// The lists that RestorePlayerState sizes by the number of cards instead of by their defaults.
constexpr std::vector<int> CGameData::*kCardLists[] = {
    &CGameData::m_CardCollectedList,        &CGameData::m_CardCollectedListDestiny,
    &CGameData::m_CardCollectedListGhost,   &CGameData::m_CardCollectedListGhostBlack,
    &CGameData::m_CardCollectedListKorvane, &CGameData::m_CardCollectedListFantasyRPG,
    &CGameData::m_CardCollectedListCatJob,
};

// Calls `visit(field of the record, value of player state)` for each member that mirrors one.
void ForEachMirror(auto visit) {
    // A member listed without state gives an empty pack, so `visit` is not called for it and
    // `field` goes unused.
    nrbf::Schema<CGameData>::Members(
        [&](std::string_view, [[maybe_unused]] auto field, auto&... state) { (visit(field, state), ...); });
}

template <class T>
void SetLoadData(T& target, const T& saved) {
    target = saved;
}

template <class T>
void SetLoadData(T& target, const std::optional<T>& saved) {
    // A missing value keeps the default that the target already has.
    if (saved) target = *saved;
}

// The target holds the new player's list, which supplies the entries that the saved one lacks.
template <class T>
void SetLoadData(std::vector<T>& target, const std::vector<T>& saved) {
    // With 10 defaults and 7 saved entries the last 3 stay default; with 12 saved entries the list
    // grows to 12. The resize also makes room for the copy.
    target.resize(std::max(target.size(), saved.size()));
    std::copy(saved.begin(), saved.end(), target.begin());
}

void RestorePlayerState(const CGameData& record) {
    const bool canCloudLoad = CPlayerData::m_CanCloudLoad;
    const int rank = CPlayerData::m_PlayerRank;

    // Must come before the merge, which fills gaps in the saved lists from these defaults.
    CPlayerData::CreateDefaultLists();
    ForEachMirror([&]<class Field>(Field field, auto& state) {
        // Only fields of this type can be compared with the entries of kCardLists.
        if constexpr (std::is_same_v<Field, std::vector<int> CGameData::*>) {
            // A saved card list keeps its own length, as long as that covers every card.
            if (!(record.*field).empty() && std::ranges::count(kCardLists, field) > 0) {
                // Cuts a longer default list so that it cannot stretch the saved one. With 100
                // cards, 120 saved entries give 120 and 80 give 100. An empty saved list skips
                // this and leaves the defaults whole.
                state.resize(CPlayerData::GetCardCollectionDataCount());
            }
        }
        SetLoadData(state, record.*field);
    });

    // These two are written, but not read back.
    CPlayerData::m_CanCloudLoad = canCloudLoad;
    CPlayerData::m_PlayerRank = rank;
    CPlayerData::SetPlayerName(record.m_PlayerName);
    if (Device::Get().Platform() == PlatformKind::IPhone) CPlayerData::m_EnableTopUIOffset = false;
}

bool IsCloudCopyOfAnotherAccount() {
    const std::string& id = CSaveLoad::m_SavedGameBackup.m_LastLoginBackendID;
    // An empty id or a single space counts as no account, so such a copy is not taken for a
    // stranger's.
    return !id.empty() && id != " " && id != CSaveLoad::m_SavedGame.m_LastLoginBackendID;
}

// The cycle comes first because the index starts over: cycle 1, index 0 is newer than cycle 0,
// index 999'999'999.
std::pair<int, int> VersionOf(const CGameData& record) { return {record.m_SaveCycle, record.m_SaveIndex}; }

}  // namespace

CGameData CGameData::instance;

bool CGameData::SaveGameData(bool isBackup) {
    // The counter moves before the state is copied and does not move back if the write fails.
    if (CPlayerData::m_SaveIndex < CGameData::kMaxSaveIndex) {
        ++CPlayerData::m_SaveIndex;
    } else {
        CPlayerData::m_SaveIndex = 0;
        ++CPlayerData::m_SaveCycle;
    }
    CopyFromPlayerState();
    return isBackup ? CSaveLoad::SaveBackup() : CSaveLoad::Save();
}

void CGameData::CopyFromPlayerState() {
    ForEachMirror([this](auto field, const auto& state) { this->*field = state; });
}

void CGameData::PropagateLoadData(const CGameData& gameData) {
    // Set on every call, so a good record also clears an earlier error. The check precedes any
    // change to player state.
    GameInstance::m_HasLoadingError = FindSaveProblem(gameData).has_value();
    if (GameInstance::m_HasLoadingError) {
        Log::Error("Version : {}Error: Loading game data error", Device::kApplicationVersion);
        return;
    }
    RestorePlayerState(gameData);
    // The events take their amounts from player state, not from the record, whose coin value may
    // be missing.
    CEventManager::QueueEvent(CEventPlayer_SetGem(CPlayerData::m_GemAmount));
    CEventManager::QueueEvent(CEventPlayer_SetFame(CPlayerData::m_FamePoint));
    CEventManager::QueueEvent(CEventPlayer_SetCoin(CPlayerData::m_CoinValue));
}

bool CGameData::IsCloudVersionNewerThanLocal() {
    if (IsCloudCopyOfAnotherAccount()) {
        // Both files go, and the answer is true whatever the versions say, since counters of
        // different accounts cannot be compared.
        CSaveLoad::Delete();
        CSaveLoad::DeleteBackup();
        return true;
    }
    const bool isNewer = VersionOf(CSaveLoad::m_SavedGameBackup) > VersionOf(CSaveLoad::m_SavedGame);
    // Does nothing if the cloud is newer or the versions are equal, as both comparisons are
    // strict.
    UploadIfNewerThanCloud();
    return isNewer;
}

void CGameData::UploadIfNewerThanCloud() {
    const bool isNewer = VersionOf(CSaveLoad::m_SavedGame) > VersionOf(CSaveLoad::m_SavedGameBackup);
    // Save points call this directly, so the account is checked here as well.
    if (isNewer && !IsCloudCopyOfAnotherAccount() && Port<CloudSave>::IsBound()) {
        Port<CloudSave>::Get().UploadFile(kCloudSaveFileName);
    }
}

void CGameData::MatchSaveIndex(const CGameData& gameData) {
    // Afterwards both records have the same version, and neither counts as newer than the other.
    m_SaveIndex = gameData.m_SaveIndex;
    m_SaveCycle = gameData.m_SaveCycle;
    m_LastLoginBackendID = gameData.m_LastLoginBackendID;
}

void CGameData::OverwriteBackendID() {
    // Changes this record only; writing it to a file is up to the caller.
    m_LastLoginBackendID = Port<BackendSession>::Get().GetPlayerBackendID();
    m_PlayerName = CPlayerData::GetPlayerName();
}

}  // namespace mg
