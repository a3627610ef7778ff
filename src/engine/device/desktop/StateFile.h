#pragma once

// A JSON file in the data folder's `device` folder. While no data folder is open it stores nothing.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string_view>

namespace mg {

class Json;

class StateFile {
public:
    explicit StateFile(std::string_view name);

    // Calls `read` if the file exists. A damaged one is logged and otherwise ignored.
    void Load(const std::function<void(const Json&)>& read) const;
    bool Save(const nlohmann::json& state) const;

private:
    std::filesystem::path m_File;
};

}  // namespace mg
