#pragma once

// Every text that a player reads is a term, looked up in the current language:
//
//     Translate("Upgrade"_t);  Translate("Upgrade to level XXX ?"_t, 5);  Translate(Term(EnumName(item)));
//
// A language's table is all of content/text/<code>/*.json. A term that it lacks falls back to English, then to its key.

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace mg {

class Term {
public:
    Term() = default;
    explicit Term(std::string key) : m_Key(std::move(key)) {}

    const std::string& Key() const { return m_Key; }
    bool operator==(const Term&) const = default;

private:
    std::string m_Key;
};

inline Term operator""_t(const char* key, std::size_t length) { return Term(std::string(key, length)); }

// What takes the place of "XXX" in a term's text: a string, or a number. A whole number is written with the group
// separators of the language current when the text is made.
class TermValue {
public:
    TermValue(std::string text) : m_Value(std::move(text)) {}
    TermValue(std::string_view text) : m_Value(std::string(text)) {}
    TermValue(const char* text) : m_Value(std::string(text)) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) TermValue(Number number) : m_Value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point Number>
    TermValue(Number number) : m_Value(fmt::to_string(number)) {}

    std::string Text() const;
    bool operator==(const TermValue&) const = default;

private:
    std::variant<std::string, std::int64_t> m_Value;
};

std::string Translate(const Term& term);
std::string Translate(const Term& term, const TermValue& value);

// 1234567 as "1,234,567", with the current language's group separator.
std::string GroupDigits(std::int64_t number);
// 1234.5 as "1,234.5", with at most `maxDecimals` decimals and the current language's separators.
std::string GroupDigits(double number, int maxDecimals);

class Localization {
public:
    // The codes of the languages on offer, English first.
    static std::span<const std::string_view> Languages();
    static const std::string& CurrentLanguage();
    // The choice is remembered between runs. A code that is not on offer changes nothing.
    static void SetLanguage(std::string_view code);
    // Whether the current language or English has an entry for the term.
    static bool HasTerm(const Term& term);
    // From now on `observer` runs whenever the texts may have changed.
    static void Observe(void (*observer)());
    // Forgets the language and the tables; the next lookup reads them again.
    static void Reload();
};

}  // namespace mg
