#pragma once

// One reader for each content table, for GameContent::Load. A record's terms, pictures and models are named after its
// enumeration member, so the tables hold only what can be tuned.

#include <algorithm>
#include <filesystem>

#include "core/content/GameContent.h"
#include "engine/storage/Json.h"

namespace mg {

void ReadItems(const Json& table, StockItemDataAsset& stock);
void ReadCustomers(const Json& table, StockItemDataAsset& stock);
void ReadQuests(const Json& table, StockItemDataAsset& stock);
void ReadObjects(const Json& table, ShelfDataAsset& shelves);
void ReadVehicles(const Json& table, ShelfDataAsset& shelves);
void ReadCards(const std::filesystem::path& folder, GameContent& content);

inline bool IsGoods(EItemType item) { return item > EItemType::None && item < EItemType::Max; }

// Reads a list of records, of which no two may have the same key.
template <class Record, class Key>
std::vector<Record> ReadRecords(const Json& list, Record (*read)(const Json&), Key Record::*key) {
    std::vector<Record> records;
    for (const Json& entry : list.Items()) {
        Record record = read(entry);
        if (std::ranges::count(records, record.*key, key) > 0) entry.Fail(EnumName(record.*key) + " is listed twice");
        records.push_back(std::move(record));
    }
    return records;
}

// Reads a list of names, each of which must pass the test.
template <class Enum>
std::vector<Enum> ReadKnownNames(const Json& list, std::predicate<Enum> auto hasRecord) {
    for (const Json& entry : list.Items()) {
        if (!hasRecord(entry.As<Enum>())) entry.Fail(entry.As<std::string>() + " has no record");
    }
    return list.As<std::vector<Enum>>();
}

// For a list that is addressed by value: it must hold the values 0 to `end` - 1, in order.
template <class Enum>
void RequireOneForEachValue(const Json& list, std::string_view key, Enum end) {
    const std::vector<Json> entries = list.Items();
    if (std::ssize(entries) != Ordinal(end)) list.Fail(fmt::format("expected {} entries", Ordinal(end)));
    for (int value = 0; value < Ordinal(end); ++value) {
        const Json name = entries[value][key];
        if (name.As<Enum>() != static_cast<Enum>(value)) name.Fail("expected " + EnumName(static_cast<Enum>(value)));
    }
}

}  // namespace mg
