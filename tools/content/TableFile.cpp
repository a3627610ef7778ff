/*
 * Holds a JSON table twice, as it was read and as it is edited. Callers change the second copy
 * through the references from Records and Record. Save compares the two and, if they differ, lays
 * the whole table out again. The layout functions call each other through Parts, which turns a
 * container into text one part at a time.
 */
#include "content/TableFile.h"

#include <fmt/ranges.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace mg {
namespace {

using Value = TableFile::Value;
using Layout = std::string (*)(const Value&);

// Parts of an object are led by their key, which dump puts in quotes and escapes; parts of an
// array stand alone.
std::vector<std::string> Parts(const Value& container, Layout layOut) {
    std::vector<std::string> parts;
    for (const auto& [key, part] : container.items()) {
        parts.push_back((container.is_object() ? Value(key).dump() + ": " : "") + layOut(part));
    }
    return parts;
}

// Calls itself for nested values: an object with the list 1, 2 under "a" becomes {"a": [1, 2]}. A
// plain dump would leave out the spaces.
std::string OnOneLine(const Value& value) {
    if (value.is_array()) return fmt::format("[{}]", fmt::join(Parts(value, OnOneLine), ", "));
    if (value.is_object()) return fmt::format("{{{}}}", fmt::join(Parts(value, OnOneLine), ", "));
    return value.dump();
}

std::string FieldPerLine(const Value& record) {
    return fmt::format("{{\n      {}\n    }}", fmt::join(Parts(record, OnOneLine), ",\n      "));
}

// Records with per-level lists get a line for each field, and the small ones a line each.
std::string TableMember(const Value& value) {
    if (!value.is_array() || value.empty() || !value.front().is_object()) return OnOneLine(value);
    // The first record decides the layout for the whole list.
    const bool hasLevels = value.front().contains("upgradeRequirementList");
    return fmt::format("[\n    {}\n  ]", fmt::join(Parts(value, hasLevels ? FieldPerLine : OnOneLine), ",\n    "));
}

}  // namespace

// The members are initialised in the order of their declaration: m_File must come before m_AsRead,
// which loads from it, and m_AsRead before its copy m_Table.
TableFile::TableFile(std::filesystem::path file, std::string listKey, std::string nameKey)
    : m_File(std::move(file)),
      m_ListKey(std::move(listKey)),
      m_NameKey(std::move(nameKey)),
      m_AsRead(Json::Load(m_File).Raw()),
      m_Table(m_AsRead) {}

Value& TableFile::Record(const std::string& name) {
    // The first record of that name is returned, as a reference into the table, so that a change
    // to it is what Save writes.
    for (Value& record : Records()) {
        if (record[m_NameKey] == name) return record;
    }
    throw ContentError(fmt::format("{}: {} has no record", m_File.filename().string(), name));
}

void TableFile::Save() const {
    // Compares values, so an edit that was undone again writes nothing.
    if (m_Table == m_AsRead) return;
    const std::string text = fmt::format("{{\n  {}\n}}\n", fmt::join(Parts(m_Table, TableMember), ",\n  "));
    if (!Files::Replace(m_File, text)) throw ContentError(m_File.string() + ": cannot be written");
}

}  // namespace mg
