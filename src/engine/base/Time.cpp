/*
 * Converts dates to and from ISO text, advances the frame clock, and reads UTC from a replaceable
 * function or else from the system.
 */
#include "engine/base/Time.h"

#include <fmt/format.h>

#include <cstdio>

namespace mg {

using namespace std::chrono;

namespace {
std::function<DateTime()> utcClock;
}

std::string FormatIsoTime(DateTime time) {
    // Floor, unlike truncation, keeps the time of day non-negative before 1970.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseIsoTime(std::string_view text) {
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0;
    double second = 0;
    int length = 0;
    const std::string terminated(text);
    // %n stores the length only once the Z has matched, so it stays 0 for text that breaks off
    // earlier.
    std::sscanf(terminated.c_str(), "%4u-%2u-%2uT%2u:%2u:%lfZ%n", &y, &m, &d, &hour, &minute, &second, &length);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    const bool wholeText = length > 0 && length == std::ssize(text);
    // The negated range also turns away not-a-number, which %lf can read.
    if (!wholeText || !date.ok() || y > 9999 || hour > 23 || minute > 59 || !(second >= 0 && second < 60)) return {};
    // Rounding to whole ticks can carry: 59.99999999 seconds becomes the next minute.
    return AddSeconds(DateTime(sys_days(date)) + hours(hour) + minutes(minute), second);
}

void Time::BeginFrame(float delta) {
    s_Delta = delta;
    s_Elapsed += delta;
    ++s_FrameCount;
}

DateTime Time::UtcNow() { return utcClock ? utcClock() : floor<Ticks>(system_clock::now()); }

void Time::SetUtcClock(std::function<DateTime()> clock) { utcClock = std::move(clock); }

}  // namespace mg
