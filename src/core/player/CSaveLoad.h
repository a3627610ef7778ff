#pragma once

// The save files in the data folder: the main file, a backup, and a staging file for the downloaded cloud copy.
// A file is replaced whole or not at all, and one that is not a playable save counts as missing.

#include <optional>
#include <string>
#include <string_view>

#include "core/player/CGameData.h"

namespace mg {

class CSaveLoad {
public:
    static constexpr std::string_view m_FileName = "savedGames_Debug01.gd";
    static constexpr std::string_view m_BackupFileName = "savedGames_DebugBackupFile.gd";
    static constexpr std::string_view m_CloudFileName = "savedGames_Debug02.gd";
    // The last cloud copy that could not be read, kept for whoever looks into it; nothing reads it back.
    static constexpr std::string_view m_DamagedCloudFileName = "savedGames_DamagedCloudCopy.gd";

    // The write buffer becomes the local record and is written. False, with a line in the log, on failure.
    static bool Save();
    static bool SaveBackup();
    // Reads the file into the local record; false changes nothing.
    static bool Load();
    static bool LoadBackup();
    static void Delete();
    static void DeleteBackup();
    static void DeleteCloudFile();

    // The bytes to upload. None for a damaged main file, which must not replace a good cloud copy.
    static std::optional<std::string> GetLocalSaveFileAsByteArray();
    // Stages downloaded bytes and reads them into the cloud record. False changes nothing.
    static bool LoadCloudFile(std::string_view bytes);
    static void KeepDamagedCloudFile(std::string_view bytes);

    // The local record, last read or written.
    static inline CGameData m_SavedGame;
    // The cloud record, last downloaded; it follows the local one after an upload.
    static inline CGameData m_SavedGameBackup;
    // The place in the order of saves (cycle, then index) of the local record last read, or last written whole to the
    // main file.
    static inline std::pair<int, int> m_CompletedSave{-1, -1};
};

}  // namespace mg
