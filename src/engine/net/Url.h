#pragma once

#include <string>
#include <string_view>

namespace mg {

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace mg
