/*
 * Reads the parts of a backend answer strictly, falling back to 0 or the minimum date instead of
 * reporting an error.
 */
#include "online/client/AnswerText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace mg {
namespace {

template <class Number>
Number Read(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12a" gives 0, as do an empty text and an overflow. The
    // last test drops "inf" and "nan", which from_chars accepts for a float.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one part means the result is never empty: "" gives one empty part, and "a__b"
    // gives three.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

int ReadInt(std::string_view text) { return Read<int>(text); }

float ReadFloat(std::string_view text) { return Read<float>(text); }

DateTime GetDateTimeFromString(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() < 6) return kMinimumDateTime;
    const auto part = [&parts](int index) { return ReadInt(parts[index]); };
    const auto iso = fmt::format("{}-{}-{}T{}:{}:{}Z", part(0), part(1), part(2), part(3), part(4), part(5));
    return std::max(ParseIsoTime(iso).value_or(kMinimumDateTime), kMinimumDateTime);
}

}  // namespace mg
