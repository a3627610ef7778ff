/*
 * Reads and writes one JSON state file, whose path is settled on construction, so a data folder
 * opened later is not picked up.
 */
#include "engine/device/desktop/StateFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"

namespace mg {

StateFile::StateFile(std::string_view name) {
    if (!Paths::Data().empty()) m_File = Paths::Data() / "device" / name;
}

void StateFile::Load(const std::function<void(const Json&)>& read) const {
    if (!Files::Exists(m_File)) return;
    try {
        read(Json::Load(m_File));
    } catch (const ContentError& error) {
        Log::Warning("Ignoring {}", error.what());
    }
}

bool StateFile::Save(const nlohmann::json& state) const {
    // Having nowhere to store counts as success, so callers carry on with their state in memory.
    if (m_File.empty()) return true;
    // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw.
    return Files::Replace(m_File, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace mg
