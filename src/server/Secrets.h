#pragma once

// Unguessable names, and the hashes under which secrets are stored.

#include <string>
#include <string_view>

namespace mg::server {

// 256 random bits, safe in an address.
std::string NewToken();
// 16 random hexadecimal digits: a public name for a player or a group.
std::string NewId();
std::string Hash(std::string_view secret);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace mg::server
