#pragma once

// The frame clock and the UTC clock. Nothing else in the game asks the system for the time.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

// Steps of 100 ns: exact for saved dates, and wide enough for the years 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<Ticks>;

inline double SecondsBetween(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }
inline DateTime AddSeconds(DateTime time, double seconds) {
    return time + std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

// "2026-01-15T10:00:00Z"; reading also accepts a fraction of a second.
std::string FormatIsoTime(DateTime time);
std::optional<DateTime> ParseIsoTime(std::string_view text);

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    // Seconds since the previous frame.
    static float Delta() { return s_Delta; }
    // The sum of all frame times.
    static double Elapsed() { return s_Elapsed; }
    static std::int64_t FrameCount() { return s_FrameCount; }
    static void BeginFrame(float delta);

    static DateTime UtcNow();
    // Replaces the system's UTC clock; an empty function restores it.
    static void SetUtcClock(std::function<DateTime()> clock);

private:
    static inline float s_Delta = 0;
    static inline double s_Elapsed = 0;
    static inline std::int64_t s_FrameCount = 0;
};

}  // namespace mg
