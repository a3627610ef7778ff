/*
 * Joins a fixture's name to the folder given by FIXTURE_FOLDER.
 */
#include "support/Fixture.h"

namespace mg {

std::filesystem::path FixturePath(const std::filesystem::path& name) { return FIXTURE_FOLDER / name; }

}  // namespace mg
