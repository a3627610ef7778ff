#pragma once

// The open data folder: while this object lives, Paths::Data() names the folder, the Preferences are those stored in
// it, and no second copy of the game can open it.

#include <filesystem>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/StorageError.h"

namespace mg {

class DataFolder {
public:
    // Creates the folder if need be. Throws a StorageError if it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    FileDescriptor m_Lock;
};

}  // namespace mg
