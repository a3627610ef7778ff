#pragma once

// The log: plain lines on standard error, at three levels. Safe to use from any thread.

#include <fmt/format.h>

#include <string_view>

namespace mg::Log {

enum class Level { Message, Warning, Error };

void Write(Level level, std::string_view line);
// Lines below this level are dropped.
void SetThreshold(Level level);
// How many error lines this process has logged.
int ErrorCount();

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Message, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace mg::Log
