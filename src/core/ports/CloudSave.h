#pragma once

// The backend's copy of the save. A transfer answers with CBackendEvent_SaveLoadCloudFileSuccess.

#include <string>

namespace mg {

inline constexpr char kCloudSaveFileName[] = "SaveBackup";

class CloudSave {
public:
    virtual void LoadAllCloudFiles() = 0;
    // Uploads the main save file under this name.
    virtual void UploadFile(const std::string& fileName) = 0;
    // Lets the next transfer start even if one seems to be running.
    virtual void ReleaseCloudFileLock() = 0;
    // Marks the cloud step of the backend's loading as complete.
    virtual void CloudLoadSuccess() = 0;
    // Sends the one-line summary of the player's progress.
    virtual void SaveOtherGameData() = 0;
    // Runs CGameManager::SaveGameToCloud, once the backend's loading has finished.
    virtual void SaveCloudData() = 0;

protected:
    ~CloudSave() = default;
};

}  // namespace mg
