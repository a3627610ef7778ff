/*
 * Judges a request's head line by line and refuses what could be read in two ways. `m_Place` moves
 * from the request line through the fields to the body, and `m_HasLength` carries over from one
 * field to the next.
 */
#include "server/http/HeadCheck.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mg::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";
// The library matches this field by recursion, at hundreds of bytes of stack for each character.
constexpr std::size_t kMaxRangeSize = 128;

bool IsNamed(std::string_view name, std::string_view lowerCase) {
    return std::ranges::equal(name, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
}

bool IsNumber(std::string_view value) {
    const std::size_t first = value.find_first_not_of(kBlanks);
    // The first character that is no digit must lie behind the last that is no blank. For " 42 "
    // these are at 3 and 2, which passes; for "4 2" at 1 and 2, which fails.
    return first != value.npos && value.find_first_not_of("0123456789", first) > value.find_last_not_of(kBlanks);
}

}  // namespace

bool HeadCheck::AcceptsLine() {
    const bool isAccepted = AcceptsLine(m_Line);
    m_Line.clear();
    return isAccepted;
}

bool HeadCheck::AcceptsLine(std::string_view line) {
    // The library is strict enough about the first line.
    if (std::exchange(m_Place, line == kLineEnd ? Place::Body : Place::Fields) == Place::RequestLine) return true;
    // A line that ends in a bare "\n" is refused.
    if (!line.ends_with(kLineEnd)) return false;
    line.remove_suffix(kLineEnd.size());
    const std::size_t colon = line.find(':');
    return line.empty() || (colon != line.npos && AcceptsField(line.substr(0, colon), line.substr(colon + 1)));
}

bool HeadCheck::AcceptsField(std::string_view name, std::string_view value) {
    // This catches a blank before the colon, and also a line that starts with one to continue the
    // field above.
    if (name.find_first_of(kBlanks) != name.npos) return false;
    // A second length is refused even if it repeats the first.
    if (IsNamed(name, "content-length")) return IsNumber(value) && !std::exchange(m_HasLength, true);
    return !IsNamed(name, "range") || value.size() <= kMaxRangeSize;
}

}  // namespace mg::server
