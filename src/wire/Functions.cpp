/*
 * Gives a function's result as text by testing the variant's alternatives in turn; a result
 * without a value matches none and yields nullopt.
 */
#include "wire/Functions.h"

#include <fmt/format.h>

namespace mg::wire {

std::optional<std::string> FunctionResult::Text() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return fmt::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
    return std::nullopt;
}

}  // namespace mg::wire
