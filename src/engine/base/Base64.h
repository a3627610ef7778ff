#pragma once

// Bytes as text, in the standard Base64 alphabet with padding.

#include <optional>
#include <string>
#include <string_view>

namespace mg {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace mg
