#pragma once

// Checked reading of content files. Whatever is missing or of the wrong kind throws a ContentError that names the
// file and the field:
//
//     const Json item = Json::Load(path)["items"][3];
//     item["price"].As<float>();  item.Get("weight", 1);  item["type"].As<EItemType>();

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace mg {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    static Json Load(const std::filesystem::path& file);
    static Json Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    // A list's entries; an object's members in the file's order.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    // Reads bool, int, float, double, std::string, Vec2, Vec3, Color ("#RRGGBB" or "#RRGGBBAA"), an enumeration by
    // member name, a std::vector of these, or any type for which `void ReadJson(const Json&, T&)` exists.
    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }
    // The member `key`, or `fallback` when there is none.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template As<T>() : fallback;
    }

    // Fails on a member that is not one of `known`, which is how a misspelt optional field is caught.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const nlohmann::ordered_json& Raw() const { return *m_Value; }

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : m_Document(std::move(document)), m_Value(&value) {}

    std::shared_ptr<const Document> m_Document;
    const nlohmann::ordered_json* m_Value;
};

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
void ReadJson(const Json& json, Color& value);

template <NamedEnum E>
void ReadJson(const Json& json, E& value) {
    const auto name = json.As<std::string>();
    const auto member = ParseEnum<E>(name);
    if (!member) json.Fail("unknown name \"" + name + '"');
    value = *member;
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.Items()) values.push_back(item.As<T>());
}

}  // namespace mg
