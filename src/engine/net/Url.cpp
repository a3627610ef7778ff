/*
 * Builds links from plain text, escaping it byte by byte.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <cctype>

namespace mg {

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The test against 128 keeps the locale's letters out, so a UTF-8 é becomes %C3%A9, one
        // escape for each byte.
        const bool isPlain = (byte < 128 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", address, UrlEncode(subject), UrlEncode(body));
}

}  // namespace mg
