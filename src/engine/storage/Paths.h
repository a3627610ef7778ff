#pragma once

// Where the game's files are.

#include <filesystem>
#include <string_view>

namespace mg::Paths {

// `content` beside the folder that holds the running program, whatever the working folder is.
const std::filesystem::path& Content();
// The pictures that the build bakes: `art` beside `content`.
const std::filesystem::path& Art();
// Throws a StorageError unless the content folder exists.
void RequireContent();

// The player's own files. Empty while no DataFolder is open.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);

// The data folder when none is asked for. Each backend has its own; an empty address means the embedded one.
std::filesystem::path DefaultData(std::string_view serverUrl = {});
// The user's documents folder.
std::filesystem::path Documents();

}  // namespace mg::Paths
