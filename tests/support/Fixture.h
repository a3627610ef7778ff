#pragma once

#include <filesystem>

namespace mg {

// A file in tests/fixtures.
std::filesystem::path FixturePath(const std::filesystem::path& name);

}  // namespace mg
