// Moves the save file to and from the backend. Which copy wins is the game manager's decision.

#include <algorithm>
#include <array>

#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CSaveLoad.h"
#include "core/player/GameInstance.h"
#include "online/backend/BackendLogin.h"
#include "online/client/Call.h"
#include "wire/Files.h"

namespace mg {
namespace {

// Downloads in a row, each after a listing that answered, that the server answers with a refusal or with bytes that do
// not read as a save. Then the copy counts as unusable.
constexpr int kRefusedDownloads = 5;

std::string ProblemOf(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

// No answer, or one that tells of the way to the server (a throttle, a gateway, a server busy or down) rather than of
// the file: an outage, which must never let an older local save replace the cloud copy.
bool IsOutage(const HttpResponse& response) {
    constexpr std::array kOutageStatuses{0, 429, 502, 503, 504};
    return std::ranges::find(kOutageStatuses, response.status) != kOutageStatuses.end();
}

// The game may have saved again while the upload ran; that later save is still to be sent.
void MarkSynced(const CGameData& uploaded) {
    CSaveLoad::m_SavedGameBackup.MatchSaveIndex(uploaded);
    const CGameData& local = CSaveLoad::m_SavedGame;
    if (local.m_SaveIndex == uploaded.m_SaveIndex && local.m_SaveCycle == uploaded.m_SaveCycle) {
        GameInstance::SetIsSaveDataDirtySyncToCloud(false);
    }
}

}  // namespace

void BackendLogin::LoadAllCloudFiles() {
    if (!PlayerLoginIsValid()) return;
    m_DownloadFollows = IsTransferringCloudFile();
    if (m_DownloadFollows) return;

    ++m_GlobalCloudFileLock;
    m_CloudCopy = CloudCopy::Unknown;
    Call(
        wire::ListFiles{},
        [](const wire::FileList& list) {
            if (list.files.empty()) {
                m_CloudCopy = CloudCopy::Absent;
                return EndDownload(GameInstance::m_LoadingDifferentAccount, true);
            }
            for (const wire::FileAddress& file : list.files) GetActualFile(file.address);
            EndTransfer();
        },
        [](const wire::Error& error) {
            Log::Error("The cloud save could not be listed: {}", error.Report());
            ForgetRefusedDownloads();
            EndDownload(false, false);
        });
}

void BackendLogin::GetActualFile(const std::string& address) {
    ++m_GlobalCloudFileLock;
    DownloadFile(address);
}

// A failed download ends the load, which is then started again from the listing, with a fresh address, after a pause.
// A refusal or unreadable bytes may be a fault on the way that the next download does not meet, so the copy gives way
// only when they come a few times in a row.
void BackendLogin::DownloadFile(const std::string& address) {
    Http::Get(BackendClient::BaseUrl() + address, [](const HttpResponse& response) {
        if (response.IsSuccess() && CSaveLoad::LoadCloudFile(response.body)) {
            ForgetRefusedDownloads();
            m_CloudCopy = CloudCopy::Present;
            return EndDownload(true, false);
        }
        if (!response.IsSuccess()) Log::Warning("The cloud save could not be fetched: {}", ProblemOf(response));
        if (IsOutage(response)) {
            ForgetRefusedDownloads();
            return EndDownload(false, false);
        }
        if (response.IsSuccess()) m_UnreadableCloudBytes = response.body;
        if (++m_RefusedDownloads < kRefusedDownloads) return EndDownload(false, false);
        if (m_UnreadableCloudBytes) CSaveLoad::KeepDamagedCloudFile(*m_UnreadableCloudBytes);
        ForgetRefusedDownloads();
        SettleWithoutUsableCopy();
    });
}

void BackendLogin::ForgetRefusedDownloads() {
    m_RefusedDownloads = 0;
    m_UnreadableCloudBytes.reset();
}

// A copy that cannot be downloaded or read counts as none, so that the local save takes its place and saving can start.
void BackendLogin::SettleWithoutUsableCopy() {
    Log::Warning("The cloud save cannot be downloaded or read; the local save will replace it");
    m_CloudCopy = CloudCopy::Absent;
    GameInstance::SetIsSaveDataDirtySyncToCloud(true);
    EndDownload(GameInstance::m_LoadingDifferentAccount, true);
}

void BackendLogin::EndDownload(bool isSuccess, bool noSaveFileOnServer) {
    // Whether to upload is decided anew by the comparison that this record starts.
    m_UploadFollows = false;
    CEventManager::QueueEvent(CBackendEvent_SaveLoadCloudFileSuccess(isSuccess, true, noSaveFileOnServer));
    EndTransfer();
}

void BackendLogin::UploadFile(const std::string& fileName) {
    if (!PlayerLoginIsValid() || IsTransferringCloudFile() || m_ForceCloudLoad) return;
    if (m_CloudCopy == CloudCopy::Unknown) return;
    m_ActiveUploadCloudFileName = fileName;
    ++m_GlobalCloudFileLock;
    Call(
        wire::InitiateUpload{fileName}, [](const wire::FileAddress& file) { OnInitFileUpload(file.address); },
        OnInitFailed);
}

void BackendLogin::OnInitFileUpload(const std::string& address) {
    auto bytes = CSaveLoad::GetLocalSaveFileAsByteArray();
    if (!bytes || m_ForceCloudLoad || m_DownloadFollows) return EndTransfer();
    CGameData uploaded;
    uploaded.MatchSaveIndex(CSaveLoad::m_SavedGame);
    Http::Put(BackendClient::BaseUrl() + address, std::move(*bytes), [uploaded](const HttpResponse& response) {
        if (!response.IsSuccess()) Log::Warning("The save could not be uploaded: {}", ProblemOf(response));
        if (!response.IsSuccess() || m_ForceCloudLoad || m_DownloadFollows) return EndTransfer();
        FinalizeUpload(uploaded);
    });
}

void BackendLogin::OnInitFailed(const wire::Error& error) {
    if (error.code != wire::ErrorCode::UploadPending) return OnSharedFailure(error);
    Call(
        wire::AbortUpload{m_ActiveUploadCloudFileName},
        [](const wire::Done&) {
            EndTransfer();
            UploadFile(m_ActiveUploadCloudFileName);
        },
        OnSharedFailure);
}

void BackendLogin::FinalizeUpload(const CGameData& uploaded) {
    Call(
        wire::FinalizeUpload{m_ActiveUploadCloudFileName}, [uploaded](const wire::Done&) { OnUploadSuccess(uploaded); },
        OnSharedFailure);
}

void BackendLogin::OnUploadSuccess(const CGameData& uploaded) {
    CEventManager::QueueEvent(CBackendEvent_SaveLoadCloudFileSuccess(true, false, false));
    m_CloudCopy = CloudCopy::Present;
    MarkSynced(uploaded);
    EndTransfer();
}

void BackendLogin::OnSharedFailure(const wire::Error& error) {
    Log::Error("The save could not be uploaded: {}", error.Report());
    EndTransfer();
}

void BackendLogin::ReleaseCloudFileLock() {
    if (IsTransferringCloudFile()) m_UploadFollows = true;
}

void BackendLogin::EndTransfer() {
    if (--m_GlobalCloudFileLock > 0) return;
    if (m_DownloadFollows) return LoadAllCloudFiles();
    if (std::exchange(m_UploadFollows, false)) CGameManager::SaveGameToCloud();
}

}  // namespace mg
