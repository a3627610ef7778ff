#pragma once

// The backend's answers are short texts such as "120_500". Whatever is no number reads as 0.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.h"

namespace mg {

std::vector<std::string> Split(std::string_view text, char separator);
int ReadInt(std::string_view text);
float ReadFloat(std::string_view text);

// The date of whatever does not read as one.
inline constexpr DateTime kMinimumDateTime{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};
// "year:month:day:hour:minute:second"; further parts are ignored.
DateTime GetDateTimeFromString(std::string_view text);

}  // namespace mg
