#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace mg {

// A copy of a content folder for a test to spoil.
class ContentCopy : public TempFolder {
public:
    explicit ContentCopy(const std::filesystem::path& original) {
        std::filesystem::copy(original, Path(), std::filesystem::copy_options::recursive);
    }

    // Sets the value at a JSON pointer; "null" removes it.
    void Set(const std::string& file, const std::string& pointer, const std::string& value) const {
        auto table = nlohmann::ordered_json::parse(std::ifstream(Path() / file));
        if (value == "null") {
            table = table.patch({{{"op", "remove"}, {"path", pointer}}});
        } else {
            table[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        }
        std::ofstream(Path() / file) << table;
    }
};

}  // namespace mg
