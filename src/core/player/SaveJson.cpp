/*
 * Turns a record into one line of JSON by recursing through the member table and picking each
 * value's form from its type at compile time. Live player state is first copied into a fresh
 * record, so both dumps have the same shape.
 */
#include <nlohmann/json.hpp>

#include "core/player/SaveFormat.h"
#include "core/player/SaveSchema.h"

namespace mg {
namespace {

using JsonValue = nlohmann::ordered_json;

template <class T>
JsonValue ToJson(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return FormatIsoTime(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // By way of its shortest text, so that 0.1f reads 0.1.
        return JsonValue::parse(std::isfinite(value) ? fmt::to_string(value) : "null");
    } else if constexpr (nrbf::Primitive<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (nrbf::Enumeration<T>) {
        return Ordinal(value);
    } else if constexpr (nrbf::Struct<T>) {
        JsonValue object;
        nrbf::Schema<T>::Members([&](const char* name, auto field, auto&...) { object[name] = ToJson(value.*field); });
        return object;
    } else if constexpr (std::ranges::range<T>) {
        JsonValue list = JsonValue::array();
        // Naming the value type turns the proxy items of a vector<bool> into plain bools; with
        // auto, ToJson would deduce the proxy's type.
        for (const typename T::value_type& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        // What is left is tested and dereferenced like an optional; an empty one becomes null.
        return value ? ToJson(*value) : JsonValue();
    }
}

}  // namespace

std::string SaveToJson(const CGameData& record) {
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    return ToJson(record).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string PlayerStateToJson() {
    CGameData record;
    record.CopyFromPlayerState();
    return SaveToJson(record);
}

}  // namespace mg
