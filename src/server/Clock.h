#pragma once

// The backend's time: whole seconds, UTC. Days and seasons are counted from it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mg::server {

using UtcTime = std::chrono::sys_seconds;
using Clock = std::function<UtcTime()>;

UtcTime SystemTime();

// Seconds since 1970: the form in which times are stored and sent.
inline std::int64_t Stamp(UtcTime time) { return time.time_since_epoch().count(); }
inline UtcTime FromStamp(std::int64_t stamp) { return UtcTime(std::chrono::seconds(stamp)); }

// Days since 1970.
std::int64_t DayOf(UtcTime time);
// Calendar months since January 2020.
int SeasonOf(UtcTime time);

// "2026:1:15:10:0:0"
std::string ClockText(UtcTime time);
// "2026-01-15T10:00:00Z"; reading also takes the date alone.
std::string IsoText(UtcTime time);
std::optional<UtcTime> ParseIsoText(const std::string& text);

}  // namespace mg::server
