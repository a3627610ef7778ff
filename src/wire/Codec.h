#pragma once

// Turns wire records into JSON and back. Reading is strict about types and ranges, and ignores unknown members.
// This header brings in the JSON library: include it from source files only.

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "wire/Error.h"
#include "wire/Functions.h"

namespace mg::wire {

// The message names the field and what it should have been.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires {
    T::kFieldNames;
};

namespace detail {

using Json = nlohmann::json;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, std::map<std::string, typename T::mapped_type>>;

// Cuts the first name off a list such as "cost, amount".
std::string TakeName(std::string_view& names);
void Expect(bool holds, std::string_view field, std::string_view kind);
const Json& Member(const Json& object, const std::string& name);
std::string ReadText(const Json& json, std::string_view field);
std::int64_t ReadInteger(const Json& json, std::string_view field, std::int64_t min, std::int64_t max);
FunctionValue ReadValue(const Json& json);
Json WriteValue(const FunctionValue& value);
std::string Print(const Json& json);
Json Parse(std::string_view text);
Error ReadError(int httpStatus, std::string_view body);

template <class R, class Visit>
void ForEachField(R& record, Visit visit) {
    [[maybe_unused]] std::string_view names = R::kFieldNames;
    std::apply([&](auto&... field) { (visit(TakeName(names), field), ...); }, record.Fields());
}

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const std::string& name, const auto& field) {
            if (Json member = Write(field); !member.is_null()) object[name] = std::move(member);
        });
        return object;
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (std::same_as<T, FunctionValue>) {
        return WriteValue(value);
    } else {
        return Json(value);
    }
}

template <class T>
void Read(const Json& json, std::string_view field, T& value) {
    if constexpr (Record<T>) {
        Expect(json.is_object(), field, "an object");
        ForEachField(value, [&](const std::string& name, auto& member) { Read(Member(json, name), name, member); });
    } else if constexpr (List<T>) {
        Expect(json.is_array(), field, "a list");
        for (const Json& item : json) Read(item, field, value.emplace_back());
    } else if constexpr (Map<T>) {
        Expect(json.is_object(), field, "an object");
        for (const auto& item : json.items()) Read(item.value(), field, value[ReadText(item.key(), field)]);
    } else if constexpr (Optional<T>) {
        if (!json.is_null()) Read(json, field, value.emplace());
    } else if constexpr (std::same_as<T, FunctionValue>) {
        value = ReadValue(json);
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json, field);
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), field, "true or false");
        value = json.get<bool>();
    } else {
        using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        value = static_cast<T>(ReadInteger(json, field, Limits::min(), Limits::max()));
    }
}

}  // namespace detail

template <Record T>
std::string Encode(const T& record) {
    return detail::Print(detail::Write(record));
}

// An empty text reads as an empty object. Throws DecodeError.
template <Record T>
T Decode(std::string_view text) {
    T record;
    detail::Read(detail::Parse(text), "the body", record);
    return record;
}

// What a client makes of an HTTP answer, whatever it holds. A status of 0 says that no answer came.
template <Record Result>
std::variant<Result, Error> DecodeAnswer(int httpStatus, std::string_view body) {
    if (httpStatus != 200) return detail::ReadError(httpStatus, body);
    try {
        return Decode<Result>(body);
    } catch (const DecodeError& error) {
        return Error{ErrorCode::UnreadableAnswer, httpStatus, error.what()};
    }
}

// A request or an answer as it may be logged: without login secrets, tokens and file addresses.
nlohmann::json WithoutSecrets(nlohmann::json json);

}  // namespace mg::wire
