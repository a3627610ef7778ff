/*
 * Looks up terms in the current language and writes numbers its way. The language, its texts, its
 * number formatter and the numbers already written live together in `current`, so replacing it
 * drops them all at once. It is filled at the first lookup, from the saved preference, and
 * observers are told after it has changed.
 */
#include "engine/text/Localization.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"

namespace mg {
namespace {

constexpr std::array<std::string_view, 15> kLanguages{"en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja",
                                                      "pt", "it", "ru", "hi", "th",    "ar",    "nl"};
constexpr std::string_view kEnglish = kLanguages.front();
constexpr std::string_view kPlaceholder = "XXX";
constexpr const char* kLanguagePreference = "Language";

using Table = std::unordered_map<std::string, std::string>;

bool IsOnOffer(std::string_view code) { return std::ranges::count(kLanguages, code) > 0; }

void ReadInto(Table& table, std::string_view code) {
    // With an error code, a missing folder yields no files instead of throwing.
    std::error_code noFolder;
    // Directory order is unspecified. The sorted set fixes it, so that for a key in two files the
    // same one, the later path, wins every time.
    std::set<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "text" / code, noFolder)) {
        if (file.path().extension() == ".json") files.insert(file.path());
    }
    for (const auto& file : files) {
        for (const auto& [key, text] : Json::Load(file).Members()) table[key] = text.As<std::string>();
    }
}

struct Language {
    explicit Language(std::string_view code) : code(code) {
        // English goes in first and the language overwrites it, so a single lookup covers the
        // fallback too.
        ReadInto(texts, kEnglish);
        if (code != kEnglish) ReadInto(texts, code);
    }

    std::string code;
    Table texts;
    std::optional<icu::number::LocalizedNumberFormatter> numbers;
    // Whole numbers as written so far: the same goals, rewards and counts are written again at every refresh.
    std::unordered_map<std::int64_t, std::string> written;
};

constexpr std::size_t kMostWrittenKept = 1024;

std::optional<Language> current;
// Being a set, it runs an observer registered twice only once, and in no order to rely on.
std::set<void (*)()> observers;

void NotifyObservers() {
    for (const auto observer : observers) observer();
}

Language& Current() {
    if (!current) {
        const std::string saved = Preferences::GetString(kLanguagePreference);
        // Nothing saved, or a code that is not on offer, means English.
        current.emplace(IsOnOffer(saved) ? std::string_view(saved) : kEnglish);
    }
    return *current;
}

}  // namespace

std::string Translate(const Term& term) {
    const Table& texts = Current().texts;
    const auto found = texts.find(term.Key());
    return found != texts.end() ? found->second : term.Key();
}

std::string TermValue::Text() const {
    // Only whole numbers are grouped; a floating-point value became plain text in its constructor.
    const auto* number = std::get_if<std::int64_t>(&m_Value);
    return number ? GroupDigits(*number) : std::get<std::string>(m_Value);
}

std::string Translate(const Term& term, const TermValue& value) {
    std::string text = Translate(term);
    const std::string filling = value.Text();
    // The search goes on behind the filling, so a filling that itself contains the placeholder is
    // not filled again, which would never end.
    for (auto at = text.find(kPlaceholder); at != text.npos; at = text.find(kPlaceholder, at + filling.size())) {
        text.replace(at, kPlaceholder.size(), filling);
    }
    return text;
}

namespace {

const icu::number::LocalizedNumberFormatter& Numbers() {
    Language& language = Current();
    if (!language.numbers) {
        // Every other number in the game has Western digits, whatever the language.
        const icu::Locale locale((language.code + "@numbers=latn").c_str());
        language.numbers = icu::number::NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_THOUSANDS);
    }
    return *language.numbers;
}

// ICU calls do nothing once `status` holds a failure, so callers need to check it only once, after
// the text is made.
std::string Written(const icu::number::FormattedNumber& number, UErrorCode& status) {
    std::string text;
    number.toTempString(status).toUTF8String(text);
    return text;
}

}  // namespace

std::string GroupDigits(std::int64_t number) {
    auto& written = Current().written;
    if (const auto found = written.find(number); found != written.end()) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    const std::string text = Written(Numbers().formatInt(number, status), status);
    // Plain digits stand in when formatting fails, and they are not kept.
    if (!U_SUCCESS(status)) return std::to_string(number);
    // A full store is emptied as a whole. Callers hold copies, so nothing they have is lost.
    if (written.size() >= kMostWrittenKept) written.clear();
    return written.emplace(number, text).first->second;
}

std::string GroupDigits(double number, int maxDecimals) {
    UErrorCode status = U_ZERO_ERROR;
    const auto precision = icu::number::Precision::maxFraction(maxDecimals);
    // Setting the precision gives a new formatter and leaves the shared one for whole numbers as
    // it was. At most 2 decimals write 1234.5 as 1,234.5 in English, while the fallback below
    // gives 1234.50.
    const std::string text = Written(Numbers().precision(precision).formatDouble(number, status), status);
    return U_SUCCESS(status) ? text : fmt::format("{:.{}f}", number, maxDecimals);
}

std::span<const std::string_view> Localization::Languages() { return kLanguages; }

const std::string& Localization::CurrentLanguage() { return Current().code; }

void Localization::SetLanguage(std::string_view code) {
    if (!IsOnOffer(code) || code == CurrentLanguage()) return;
    // The new language is read completely before it replaces the old one, so an exception on the
    // way leaves the old one in use.
    current = Language(code);
    NotifyObservers();
    Preferences::SetString(kLanguagePreference, current->code);
}

bool Localization::HasTerm(const Term& term) { return Current().texts.contains(term.Key()); }

void Localization::Observe(void (*observer)()) { observers.insert(observer); }

void Localization::Reload() {
    // Reset before the observers run: the first lookup among them reads the preference and the
    // files again.
    current.reset();
    NotifyObservers();
}

}  // namespace mg
