// GameInstance's texts for money and durations.

#include "core/player/GameInstance.h"
#include "engine/text/Localization.h"

namespace mg {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// With decimals the text is cut, not rounded, so it does not overstate the amount: 1.99 gives 1.9.
// Without them 1.99 gives 2. A whole mantissa has no decimal part.
std::string MantissaText(float mantissa, bool hasDecimal) {
    if (!hasDecimal || mantissa == std::trunc(mantissa)) return fmt::format("{:.0f}", std::round(mantissa));
    return fmt::format("{:.1f}", std::trunc(mantissa * 10) / 10);
}

}  // namespace

std::string GameInstance::GetBigNumberValueString(BigNumberValue amount, bool hasDecimal, std::string_view suffix,
                                                  std::string_view prefix) {
    // A plain amount is written without its notation, whose name would otherwise appear as "None".
    if (amount.notation == ENumberNotation::None)
        return fmt::format("{}{}{}", prefix, RoundToInt(amount.value), suffix);
    return fmt::format("{}{}{}{}", prefix, MantissaText(amount.value, hasDecimal), EnumName(amount.notation), suffix);
}

std::string GameInstance::GetBigNumberValueStringLongNumber(BigNumberValue amount, bool hasDecimal,
                                                            std::string_view suffix, std::string_view prefix) {
    // Only thousands are written out in full: 12.5 K goes to GroupDigits as 12500, while 12.5 M
    // keeps the short form.
    if (!hasDecimal || amount.notation != ENumberNotation::K)
        return GetBigNumberValueString(amount, hasDecimal, suffix, prefix);
    return fmt::format("{}{}{}", prefix, GroupDigits(amount.ToInt()), suffix);
}

std::string GameInstance::GetBigNumberValueString(int notation, float value, bool hasDecimal, std::string_view suffix,
                                                  std::string_view prefix) {
    const BigNumberValue amount{static_cast<ENumberNotation>(notation), value};
    if (amount.notation == ENumberNotation::None) return GetBigNumberValueString(amount, hasDecimal, suffix, prefix);
    // Rounds to the nearest tenth and keeps a zero decimal, unlike the overload above: 1.96 K
    // becomes 2.0K here and 1.9K there.
    return fmt::format("{}{:.1f}{}{}", prefix, std::round(value * 10) / 10, EnumName(amount.notation), suffix);
}

std::string GameInstance::GetTimeString(float seconds, bool showDay, bool showHour, bool showMinutes, bool showSeconds,
                                        bool removeZero) {
    // Negative times count as 0. For 93784 seconds the parts are 1 day, 2 hours, 3 minutes and 4
    // seconds. The share of a unit that is not shown is dropped, not added to the next one: 90000
    // seconds without days give 1 hour.
    const int total = std::max(ToInt(seconds), 0);
    m_Day = total / kDay;
    m_Hour = total % kDay / kHour;
    m_Minute = total % kHour / kMinute;
    m_Second = total % kMinute;

    const bool hasDays = showDay && m_Day != 0;
    const bool hasHours = showHour && m_Hour != 0;
    const bool hasMinutes = showMinutes && m_Minute != 0;
    const bool hasSeconds = showSeconds && m_Second != 0;

    // A zero between two parts is written, so that the units follow each other without a gap.
    const bool writeHours = hasHours || (hasDays && (hasMinutes || hasSeconds));
    // One hour and 5 seconds thus has its 0 minutes written between them.
    bool writeMinutes = hasMinutes || (writeHours && hasSeconds);
    // Zero seconds are written when there are no days or hours, so a time of 0 still gives a text.
    // With `removeZero` that text is empty.
    bool writeSeconds = (hasSeconds || (!hasDays && !hasHours)) && !(removeZero && m_Second == 0);
    // After days and hours, zero minutes are left out here, and the seconds go with them to avoid
    // a gap: 1 day, 2 hours and 5 seconds ends at the hours.
    if (writeHours && hasDays && removeZero) {
        writeMinutes = m_Minute != 0;
        writeSeconds = writeSeconds && writeMinutes;
    }

    m_TimeString.clear();
    const auto append = [](int number, const std::string& unit) {
        m_TimeString += fmt::format("{}{}{}", m_TimeString.empty() ? "" : " ", number, unit);
    };
    if (hasDays) append(m_Day, m_DayTranslatedText);
    if (writeHours) append(m_Hour, m_HourTranslatedText);
    if (writeMinutes) append(m_Minute, m_MinTranslatedText);
    if (writeSeconds) append(m_Second, m_SecondTranslatedText);
    return m_TimeString;
}

// Positions count from 1 at the ones: for 321, position 2 gives 32.1, then 32, then the digit 2.
int GameInstance::GetDigit(float value, int position) {
    return ToInt(value / std::pow(10.f, static_cast<float>(position - 1))) % 10;
}

// Positions count from 1 behind the point: for 3.25, position 1 gives 2 and position 2 gives 5.
int GameInstance::GetDecimal(float value, int position) {
    return FloorToInt(value * std::pow(10.f, static_cast<float>(position))) % 10;
}

// GetTimeString uses these stored units, so it keeps the former language until this runs again.
void GameInstance::UpdateTimeTranslation() {
    m_DayTranslatedText = Translate("d"_t);
    m_HourTranslatedText = Translate("h"_t);
    m_MinTranslatedText = Translate("min"_t);
    m_SecondTranslatedText = Translate("s"_t);
}

}  // namespace mg
