/*
 * Holds the preferences as one JSON object in memory. Getters read only that; a setter or
 * DeleteKey that changes it rewrites the whole file. Open swaps in another store, and with an
 * empty path the values live in memory alone.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace mg::Preferences {

using nlohmann::json;

namespace {

struct Store {
    std::filesystem::path file;
    json values = json::object();
    // False after a failed write, so that setting even an unchanged value tries the disk again.
    bool isOnDisk = true;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Write() {
    Store& store = TheStore();
    if (store.file.empty()) return;
    // Invalid UTF-8 is replaced, where the default handling would throw out of a setter.
    const std::string text = store.values.dump(2, ' ', false, json::error_handler_t::replace);
    store.isOnDisk = Files::Replace(store.file, text + '\n', Files::Access::OwnerOnly);
}

template <class T>
T Get(std::string_view key, T fallback, bool (json::*isRightType)() const) {
    const json& values = TheStore().values;
    const auto found = values.find(key);
    // A value of another type gives the fallback instead of an exception: a stored 3 is an
    // integer, so GetFloat does not take it.
    return found != values.end() && ((*found).*isRightType)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, json value) {
    // A new key starts as null, which equals none of the values the setters pass, so it is always
    // written.
    json& stored = TheStore().values[std::string(key)];
    // The library finds 3 and 3.0 equal, so the kind is compared too; otherwise SetFloat could
    // leave an integer that GetFloat refuses.
    if (TheStore().isOnDisk && stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    Write();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback, &json::is_number_integer); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &json::is_number_float); }
bool GetBool(std::string_view key, bool fallback) { return Get(key, fallback, &json::is_boolean); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &json::is_string);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetBool(std::string_view key, bool value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

void DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) Write();
}

void Open(std::filesystem::path file) {
    // Replaces the whole store, so no value of the previous file carries over.
    Store& store = TheStore() = {.file = std::move(file)};
    const auto text = store.file.empty() ? std::nullopt : Files::Read(store.file);
    if (!text) return;
    // With false, broken text yields a discarded value that is no object. The damaged file stays
    // on disk until the next write.
    if (json values = json::parse(*text, nullptr, false); values.is_object()) {
        store.values = std::move(values);
    } else {
        Log::Warning("{} is damaged; the preferences start afresh", store.file.string());
    }
}

}  // namespace mg::Preferences
