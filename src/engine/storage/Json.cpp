/*
 * Parses a text into a shared Document and hands out Json values, each a pointer to one node plus
 * a share in the document. Lookups check the node's kind and return further such values; As ends
 * in a ReadJson overload, which checks again and converts. Failed checks meet in Json::Fail, which
 * searches the tree for the node's path and throws.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace mg {

// Each Json shares ownership of this, so a value taken from a temporary parent stays valid. Nodes
// are pointed to directly, so root must not change once it is handed out.
struct Json::Document {
    std::string fileName;
    nlohmann::ordered_json root;
};

namespace {

// The field's path is only wanted for an error, so it is searched for then instead of being carried around.
std::optional<std::string> PathTo(const nlohmann::ordered_json& field, const nlohmann::ordered_json& from) {
    // Compares addresses, not contents, so equal values in two places are told apart. This is why
    // a Json must point into the document and never at a copy.
    if (&from == &field) return "";
    if (!from.is_structured()) return {};
    for (const auto& child : from.items()) {
        if (const auto rest = PathTo(field, child.value())) {
            // For the price of the fourth item the calls build ".items[3].price" from the inside
            // out; Fail then drops the leading dot.
            return (from.is_array() ? '[' + child.key() + ']' : '.' + child.key()) + *rest;
        }
    }
    return {};
}

template <class Vector>
void ReadVector(const Json& json, Vector& value) {
    if (!json.IsList() || std::ssize(json.Raw()) != Vector::length()) {
        json.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    // Each entry is read through its own Json, so a text in second place is reported with the
    // index [1].
    for (int i = 0; i < Vector::length(); ++i) value[i] = json[i].template As<float>();
}

}  // namespace

Json Json::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), file.string());
}

Json Json::Parse(std::string_view text, std::string fileName) {
    try {
        auto document = std::make_shared<Document>();
        document->root = nlohmann::ordered_json::parse(text);
        // Moved only after the parse has succeeded, because the handler below needs the name when
        // it throws.
        document->fileName = std::move(fileName);
        return Json(document, document->root);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fileName + ": " + error.what());
    }
}

// False for anything but an object. A member set to null counts as present, so Get then tries to
// convert it instead of using the fallback.
bool Json::Has(std::string_view key) const { return m_Value->contains(std::string(key)); }

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = m_Value->find(std::string(key));
    // Reported on the object, since a missing member has no node whose path could be found.
    if (found == m_Value->end()) Fail(fmt::format("\"{}\" is missing", key));
    return {m_Document, *found};
}

Json Json::operator[](std::size_t index) const {
    // Asking a list of three for index 3 reports "expected a list of 4 or more entries".
    if (!IsList() || index >= m_Value->size()) Fail(fmt::format("expected a list of {} or more entries", index + 1));
    return {m_Document, (*m_Value)[index]};
}

std::vector<Json> Json::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Json> items;
    for (const auto& item : *m_Value) items.push_back({m_Document, item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : m_Value->items()) members.emplace_back(member.key(), Json(m_Document, member.value()));
    return members;
}

bool Json::IsNumber() const { return m_Value->is_number(); }
bool Json::IsString() const { return m_Value->is_string(); }
bool Json::IsList() const { return m_Value->is_array(); }
bool Json::IsObject() const { return m_Value->is_object(); }

void Json::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : Members()) {
        // Fails on the member's value, so the message carries the unknown field's own path.
        if (std::ranges::find(known, key) == known.end()) value.Fail("unknown field");
    }
}

void Json::Fail(std::string_view problem) const {
    // A problem with the root itself gives an empty path, and the message is then just the file
    // name and the problem.
    std::string path = PathTo(*m_Value, m_Document->root).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw ContentError(fmt::format("{}: {}{}{}", m_Document->fileName, path, path.empty() ? "" : ": ", problem));
}

void ReadJson(const Json& json, bool& value) {
    if (!json.Raw().is_boolean()) json.Fail("expected true or false");
    value = json.Raw().get<bool>();
}

void ReadJson(const Json& json, double& value) {
    if (!json.IsNumber()) json.Fail("expected a number");
    value = json.Raw().get<double>();
}

void ReadJson(const Json& json, int& value) {
    const double number = json.As<double>();
    value = ToInt(number);
    // Comparing with the original refuses 2.5 and also 1e10, as no int equals either.
    if (value != number) json.Fail("expected a whole number");
}

void ReadJson(const Json& json, float& value) {
    const double number = json.As<double>();
    // Checked before the cast, which is undefined for a finite double outside float's range, such
    // as 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) json.Fail("the number is too large");
    value = static_cast<float>(number);
}

void ReadJson(const Json& json, std::string& value) {
    if (!json.IsString()) json.Fail("expected a text");
    value = json.Raw().get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) { ReadVector(json, value); }
void ReadJson(const Json& json, Vec3& value) { ReadVector(json, value); }

void ReadJson(const Json& json, Color& value) {
    std::string text = json.As<std::string>();
    // Without an alpha part the colour is opaque: "#FFC233" becomes "#FFC233FF".
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so reaching the end proves all
    // eight valid. Eight digits fit 32 bits exactly.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        json.Fail("expected a colour such as \"#FFC233\"");
    }
    // "#FFC23380" splits into FFC233 and 80, which is 128 / 255, an alpha of about 0.5.
    value = Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

}  // namespace mg
