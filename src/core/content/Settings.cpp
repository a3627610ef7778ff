/*
 * Keeps two tables, the defaults from the content and the overrides from the data folder, and
 * looks a name up in the defaults first.
 */
#include "core/content/Settings.h"

#include <fmt/format.h>

#include <map>

#include "engine/storage/Paths.h"

namespace mg {
namespace {

using Table = std::map<std::string, Json, std::less<>>;

Table defaults;
Table overrides;

}  // namespace

void Settings::Load() {
    defaults.clear();
    overrides.clear();
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "settings")) {
        for (const auto& [name, value] : Json::Load(file.path()).Members()) {
            // The order of a directory listing is unspecified, so a name found twice is refused
            // rather than left to whichever file comes first.
            if (!defaults.emplace(name, value).second) value.Fail("another settings file has this name too");
        }
    }
    const auto local = Paths::Data() / "settings.json";
    // Without a data folder or its file, the defaults stand alone.
    if (Paths::Data().empty() || !std::filesystem::exists(local)) return;
    for (const auto& [name, value] : Json::Load(local).Members()) {
        if (!defaults.contains(name)) value.Fail("there is no such setting");
        overrides.emplace(name, value);
    }
}

Json Settings::Default(std::string_view name) {
    // An empty table means that nothing has been read yet.
    if (defaults.empty()) Load();
    const auto found = defaults.find(name);
    if (found == defaults.end()) throw ContentError(fmt::format("content/settings: \"{}\" is missing", name));
    return found->second;
}

Json Settings::Field(std::string_view name) {
    // Comes first because it loads both tables when needed and throws for an unknown name.
    const Json fallback = Default(name);
    const auto found = overrides.find(name);
    return found == overrides.end() ? fallback : found->second;
}

}  // namespace mg
