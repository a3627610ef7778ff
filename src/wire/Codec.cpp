/*
 * Holds the parts of the codec that need no templates: parsing and printing text, checking single
 * values, and reading failed answers. Decoding runs from Parse through the header's Read, which
 * pairs each name from TakeName with a field and fetches its value through Member. A failed check
 * throws DecodeError from Expect, and ReadError turns that into an ordinary Error for the client.
 */
#include "wire/Codec.h"

#include <fmt/format.h>

#include <algorithm>

namespace mg::wire {
namespace detail {
namespace {

// No record nests nearly this deep, and copying a value that does could exhaust the stack.
constexpr int kMaxDepth = 16;

// Each list or object uses up one level, the outermost included: with a depth of 16, sixteen
// nested lists pass and a seventeenth fails, even an empty one. Stopping there also bounds this
// recursion.
bool NestsWithin(const Json& json, int depth) {
    if (!json.is_structured()) return true;
    return depth > 0 && std::ranges::all_of(json, [depth](const Json& item) { return NestsWithin(item, depth - 1); });
}

// The library stores large positive numbers as unsigned, and reading 9223372036854775808 as signed
// would change its value. Numbers with a fraction or exponent are refused as well.
bool FitsInt64(const Json& json) {
    if (!json.is_number_unsigned()) return json.is_number_integer();
    return json.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int64_t>::max()};
}

}  // namespace

// From "cost, amount" it returns "cost" and leaves "amount"; the next call returns that and leaves
// nothing.
std::string TakeName(std::string_view& names) {
    const std::string name(names.substr(0, names.find(',')));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void Expect(bool holds, std::string_view field, std::string_view kind) {
    if (!holds) throw DecodeError(fmt::format("{} must be {}", field, kind));
}

// A missing member reads like an explicit null: an optional field stays empty, and a string or
// number fails its type check. The shared null is static so that the reference outlives the call.
const Json& Member(const Json& object, const std::string& name) {
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

std::string ReadText(const Json& json, std::string_view field) {
    Expect(json.is_string(), field, "a string");
    std::string text = json.get<std::string>();
    Expect(text.find('\0') == std::string::npos, field, "free of null characters");
    return text;
}

std::int64_t ReadInteger(const Json& json, std::string_view field, std::int64_t min, std::int64_t max) {
    Expect(FitsInt64(json), field, "a whole number");
    const auto number = json.get<std::int64_t>();
    // For a 64-bit field the limits admit every number that gets here, so the message fits the
    // narrower fields.
    Expect(number >= min && number <= max, field, "a 32-bit number");
    return number;
}

FunctionValue ReadValue(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Integers come before the general number case, which would take them too and lose digits in a
    // double. Whole numbers too large for 64 signed bits do end up there, and lists and objects
    // become their JSON text.
    if (FitsInt64(json)) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    return json.is_string() ? json.get<std::string>() : Print(json);
}

Json WriteValue(const FunctionValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>) {
                return Json();
            } else {
                return Json(held);
            }
        },
        value);
}

// Compact output. Invalid UTF-8 is replaced, where the library's default would throw.
std::string Print(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Parse(std::string_view text) {
    if (text.empty()) return Json::object();
    // The parser takes a null character for the end of the text, and would leave whatever follows it unread.
    Expect(text.find('\0') == std::string_view::npos, "the body", "free of null characters");
    // The parser does not recurse. Given a callback to watch the depth, it would take quadratic time over a long list.
    Json json = Json::parse(text, nullptr, false);
    Expect(!json.is_discarded(), "the body", "JSON");
    Expect(NestsWithin(json, kMaxDepth), "the body", "nested less deeply");
    return json;
}

Error ReadError(int httpStatus, std::string_view body) {
    // Status 0 has no body worth reading. Any other failure may come with a body that is no Error
    // record, such as a web page, and then keeps its status.
    if (httpStatus == 0) return MakeError(ErrorCode::NoConnection, "The backend did not answer");
    try {
        return Decode<Error>(body);
    } catch (const DecodeError&) {
        return {ErrorCode::UnreadableAnswer, httpStatus, "The backend's answer could not be read"};
    }
}

}  // namespace detail

// Matches these exact names at each level and drops the member with all it holds. Works on its own
// copy, so the caller's value stays whole unless it was moved in.
nlohmann::json WithoutSecrets(nlohmann::json json) {
    if (json.is_object()) {
        for (const char* name : {"customId", "deviceId", "credential", "sessionToken", "address"}) json.erase(name);
    }
    if (json.is_structured()) {
        for (auto& member : json) member = WithoutSecrets(std::move(member));
    }
    return json;
}

}  // namespace mg::wire
