#pragma once

// A content table opened for editing. It is written back in the layout of the tables, so an edit changes only its own
// lines.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace mg {

class TableFile {
public:
    using Value = nlohmann::ordered_json;

    // The file's records are the list `listKey`, each named by its member `nameKey`.
    TableFile(std::filesystem::path file, std::string listKey, std::string nameKey);

    Value& Records() { return m_Table[m_ListKey]; }
    // Throws a ContentError when there is none of that name.
    Value& Record(const std::string& name);
    // Leaves an unchanged table alone. Throws a ContentError when the file cannot be written.
    void Save() const;

private:
    std::filesystem::path m_File;
    std::string m_ListKey;
    std::string m_NameKey;
    Value m_AsRead;
    Value m_Table;
};

}  // namespace mg
