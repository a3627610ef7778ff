/*
 * Works out folders from three sources: the program's own location for Content and Art, the
 * environment for DefaultData and Documents, and SetData for Data.
 */
#include "engine/storage/Paths.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/StorageError.h"

namespace mg::Paths {

namespace fs = std::filesystem;

namespace {

fs::path g_Data;

// A program at /opt/game/bin/run gives /opt/game: one parent drops the file name, the next its
// folder.
fs::path InstallFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

fs::path Home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("There is no home folder: HOME is not set.");
    return home;
}

// The desktop's convention ignores a relative path in these variables.
fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative variable falls back to Home, which is asked only then, so a
    // missing HOME does no harm before that.
    return value && fs::path(value).is_absolute() ? fs::path(value) : Home() / belowHome;
}

// Escapes instead of dropping, so two addresses never share a folder.
std::string FolderNameOf(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    std::string name = "server-";
    for (const unsigned char letter : url) {
        // The percent sign is escaped as well, which keeps names distinct: "host:80/" becomes
        // "server-host%3A80". The letter is unsigned because isalnum is undefined for negative
        // values.
        const bool plain = std::isalnum(letter) || letter == '.' || letter == '-';
        name += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return name;
}

}  // namespace

const fs::path& Content() {
    // Worked out on the first call and kept; if that throws, the next call tries again.
    static const fs::path folder = InstallFolder() / "content";
    return folder;
}

const fs::path& Art() {
    static const fs::path folder = InstallFolder() / "art";
    return folder;
}

void RequireContent() {
    std::error_code ignored;
    if (!fs::is_directory(Content(), ignored)) {
        throw StorageError(fmt::format("The content folder {} is missing.", Content().string()));
    }
}

const fs::path& Data() { return g_Data; }

void SetData(fs::path folder) { g_Data = std::move(folder); }

fs::path DefaultData(std::string_view serverUrl) {
    return UserFolder("XDG_DATA_HOME", ".local/share") / "marrowgate" /
           (serverUrl.empty() ? "embedded" : FolderNameOf(serverUrl));
}

fs::path Documents() {
    constexpr std::string_view kEntry = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream userFolders(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(kEntry)) continue;
        // Takes what lies between the opening quote and the line's last one, so "$HOME/Papers"
        // becomes Papers below Home.
        const std::string value = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (value.starts_with(kHome)) return Home() / value.substr(kHome.size());
        // Any other value is passed over and the search goes on; without a usable line, or without
        // the file, Documents below Home is the answer.
        if (value.starts_with('/')) return value;
    }
    return Home() / "Documents";
}

}  // namespace mg::Paths
