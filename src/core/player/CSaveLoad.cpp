/*
 * Moves the game record between memory and the files in the data folder. Saving copies
 * CGameData::instance to m_SavedGame, checks it, and only then encodes and writes it. Loading
 * decodes and checks the bytes before any shared record is replaced, so a failed load leaves the
 * earlier one in place. Cloud data goes to m_SavedGameBackup, apart from the local record.
 */
#include "core/player/CSaveLoad.h"

#include "core/player/SaveFormat.h"
#include "core/player/SaveValidation.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

std::filesystem::path PathOf(std::string_view fileName) { return Paths::Data() / fileName; }

std::optional<CGameData> DecodePlayable(std::string_view bytes, std::string_view fileName) {
    // Callers pass empty bytes for a file that could not be read, which is no cause for a warning.
    if (bytes.empty()) return std::nullopt;
    std::string problem;
    std::optional<CGameData> record = DecodeSave(bytes, &problem);
    // Replaces whatever the decoder left in the text, so that from here on an empty problem means
    // a usable record.
    if (record) problem = FindSaveProblem(*record).value_or("");
    if (problem.empty()) return record;
    Log::Warning("Cannot use {}: {}", fileName, problem);
    return std::nullopt;
}

bool ReadLocalRecord(std::string_view fileName) {
    auto record = DecodePlayable(Files::Read(PathOf(fileName)).value_or(""), fileName);
    if (!record) return false;
    CSaveLoad::m_SavedGame = std::move(*record);
    // Read from m_SavedGame because the record has been moved from. A loaded backup sets this too.
    CSaveLoad::m_CompletedSave = {CSaveLoad::m_SavedGame.m_SaveCycle, CSaveLoad::m_SavedGame.m_SaveIndex};
    return true;
}

bool WriteLocalRecord(std::string_view fileName) {
    // Happens before the check, so m_SavedGame changes even when nothing is written.
    CSaveLoad::m_SavedGame = CGameData::instance;
    // Such a file would read as missing, and would have cost the player the last good one.
    if (const auto problem = FindSaveProblem(CSaveLoad::m_SavedGame)) {
        Log::Error("Cannot write {}: {}", fileName, *problem);
        return false;
    }
    return Files::Replace(PathOf(fileName), EncodeSave(CSaveLoad::m_SavedGame));
}

}  // namespace

bool CSaveLoad::Save() {
    if (!WriteLocalRecord(m_FileName)) return false;
    // Advances only once the file is written; SaveBackup leaves it alone.
    m_CompletedSave = {m_SavedGame.m_SaveCycle, m_SavedGame.m_SaveIndex};
    return true;
}

bool CSaveLoad::SaveBackup() { return WriteLocalRecord(m_BackupFileName); }

bool CSaveLoad::Load() { return ReadLocalRecord(m_FileName); }

bool CSaveLoad::LoadBackup() { return ReadLocalRecord(m_BackupFileName); }

void CSaveLoad::Delete() { Files::Remove(PathOf(m_FileName)); }

void CSaveLoad::DeleteBackup() { Files::Remove(PathOf(m_BackupFileName)); }

void CSaveLoad::DeleteCloudFile() { Files::Remove(PathOf(m_CloudFileName)); }

std::optional<std::string> CSaveLoad::GetLocalSaveFileAsByteArray() {
    auto bytes = Files::Read(PathOf(m_FileName));
    // Decoding serves only as a check: the caller gets the file's bytes unchanged, or nothing if
    // they hold no playable save.
    return bytes && DecodePlayable(*bytes, m_FileName) ? bytes : std::nullopt;
}

bool CSaveLoad::LoadCloudFile(std::string_view bytes) {
    // A full disk must not make a good cloud copy look older than the local save, so the bytes are read either way.
    std::ignore = Files::Replace(PathOf(m_CloudFileName), bytes);
    auto record = DecodePlayable(bytes, m_CloudFileName);
    if (record) m_SavedGameBackup = std::move(*record);
    return record.has_value();
}

// Uses a separate name, so the next LoadCloudFile does not overwrite these bytes. A failed write
// is only logged.
void CSaveLoad::KeepDamagedCloudFile(std::string_view bytes) {
    if (!Files::Replace(PathOf(m_DamagedCloudFileName), bytes)) Log::Warning("The damaged cloud copy was not kept");
}

}  // namespace mg
