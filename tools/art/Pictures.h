// Renders the card pictures: one PNG for each monster in each of its sets, or many on a contact sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/Library.h"

namespace mg::art {

// Writes <set>_<monster>.png for everything in the library, and the SVG beside it when asked.
void RenderAll(const Library& library, const std::filesystem::path& folder, bool keepSvg = false);

// Lays out the monsters whose name or recipe file contains one of the words, and gives their names in that order.
// Without a set, each is shown in its first.
std::vector<std::string> RenderSheet(const Library& library, const std::string& set,
                                     const std::vector<std::string>& words, const std::filesystem::path& file);

}  // namespace mg::art
