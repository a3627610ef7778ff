/*
 * Splits a script line into words once, in the constructor, and then hands them out from the
 * front. Every Next method ends in NextText, which removes the word it returns, so calls must
 * follow the order of a command's arguments. Each word remembers whether it was quoted, because
 * NextTarget needs that to tell visible text from a node name or a point.
 */
#include "drive/Words.h"

#include <charconv>

#include "drive/Driver.h"

namespace mg::drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr double kLargestNumber = 1e9;

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // from_chars also reads "inf" and "nan"; the limit turns down both, as a comparison with nan
    // is false.
    return whole && std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
}

// Takes a quoted text off the front of the line.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash at the very end escapes nothing, and the loop then runs out into the throw.
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        const char letter = line[escaped ? ++i : i];
        text += escaped && letter == 'n' ? '\n' : (escaped && letter == 'b' ? '\b' : letter);
    }
    throw DriveError("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            m_Words.push_back({TakeQuoted(line), true});
        } else {
            // A # inside a word stays part of it, so a#b is one word.
            m_Words.push_back({std::string(line.substr(0, line.find_first_of(kSpaces))), false});
            line.remove_prefix(m_Words.back().text.size());
        }
    }
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw DriveError("unexpected \"" + m_Words.front().text + '"');
}

std::string Words::NextText() {
    if (AtEnd()) throw DriveError("an argument is missing");
    std::string text = std::move(m_Words.front().text);
    m_Words.pop_front();
    return text;
}

double Words::NextNumber() {
    const std::string text = NextText();
    if (const auto number = ToNumber(text)) return *number;
    throw DriveError('"' + text + "\" is not a number");
}

double Words::NextAmount() {
    const double amount = NextNumber();
    if (amount < 0) throw DriveError("the number must not be negative");
    return amount;
}

// Braces fix the order of evaluation, so x is taken before y; parentheses would not.
Vec2 Words::NextPoint() { return Vec2{NextNumber(), NextNumber()}; }

Target Words::NextTarget() {
    // A quoted "12" is text, while a bare 12 is an x that needs its y.
    if (!AtEnd() && m_Words.front().quoted) return Target::Text(NextText());
    if (!AtEnd() && ToNumber(m_Words.front().text)) return Target::At(NextPoint());
    return Target::Name(NextText());
}

}  // namespace mg::drive
