/*
 * Opens the folder in a fixed order: create it, open and take the lock, then point Paths and
 * Preferences at it. A throw on the way leaves both of them untouched.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"

namespace mg {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailUnwritable(const fs::path& folder, std::string_view reason) {
    throw StorageError(fmt::format("The data folder {} cannot be written: {}.", folder.string(), reason));
}

// Returns its argument so that the constructor's initializer can create the folder before opening
// the lock file in it.
const fs::path& Created(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailUnwritable(folder, error.message());
    return folder;
}

}  // namespace

// The system drops the lock with the process, so a crash leaves nothing stale behind.
DataFolder::DataFolder(const fs::path& folder) : m_Lock(Created(folder) / "lock", O_RDWR | O_CREAT, 0600) {
    if (!m_Lock || access(folder.c_str(), W_OK) != 0) FailUnwritable(folder, std::strerror(errno));
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // process.
    if (flock(m_Lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) FailUnwritable(folder, std::strerror(errno));
        throw StorageError(fmt::format("Marrowgate is already running on the data folder {}.", folder.string()));
    }
    // Made absolute so that a later change of the working folder does not move it.
    Paths::SetData(fs::absolute(folder));
    Preferences::Open(Paths::Data() / "preferences.json");
}

DataFolder::~DataFolder() {
    // The lock is a member and is released after this body, once the preferences are detached.
    Preferences::Open({});
    Paths::SetData({});
}

}  // namespace mg
