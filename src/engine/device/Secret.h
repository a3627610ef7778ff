#pragma once

// Random texts that nobody can guess, whatever seed the game runs with.

#include <string>

namespace mg {

// 64 hexadecimal digits.
std::string NewSecret();

// This installation's secret of that name: made on first use, and kept in a file of the data folder that only its
// owner can read. Throws a StorageError rather than give one that the next run would not find.
std::string InstallSecret(const std::string& name);

}  // namespace mg
