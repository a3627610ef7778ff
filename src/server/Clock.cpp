/*
 * Turns a count of UTC seconds into days, seasons and text and back, going through fmt's and the C
 * library's calendar, so the machine's time zone plays no part.
 */
#include "server/Clock.h"

#include <fmt/chrono.h>

#include <ctime>

namespace mg::server {
namespace {

constexpr int kFirstSeasonYear = 2020;

std::tm Calendar(UtcTime time) { return fmt::gmtime(static_cast<std::time_t>(Stamp(time))); }

}  // namespace

UtcTime SystemTime() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

std::int64_t DayOf(UtcTime time) { return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count(); }

int SeasonOf(UtcTime time) {
    const std::tm date = Calendar(time);
    // tm_year counts from 1900 and tm_mon from 0, so January 2026 gives (126 + 1900 - 2020) * 12 +
    // 0 = 72.
    return (date.tm_year + 1900 - kFirstSeasonYear) * 12 + date.tm_mon;
}

std::string ClockText(UtcTime time) {
    const std::tm date = Calendar(time);
    return fmt::format("{}:{}:{}:{}:{}:{}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
                       date.tm_min, date.tm_sec);
}

std::string IsoText(UtcTime time) { return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", Calendar(time)); }

std::optional<UtcTime> ParseIsoText(const std::string& text) {
    const std::string full = text.find('T') == std::string::npos ? text + "T00:00:00Z" : text;
    std::tm date{};
    // strptime is lenient: "2026-1-5" parses too, but is turned down below, because it reads back
    // as "2026-01-05T00:00:00Z".
    if (!strptime(full.c_str(), "%Y-%m-%dT%H:%M:%SZ", &date)) return std::nullopt;
    const UtcTime time = FromStamp(timegm(&date));
    // The 31st of February parses, but does not read back the same.
    return IsoText(time) == full ? std::optional(time) : std::nullopt;
}

}  // namespace mg::server
