/*
 * Converts both ways through libsodium, sizing each string for the largest result before the call
 * and trimming it afterwards.
 */
#include "engine/base/Base64.h"

#include <sodium.h>

namespace mg {

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminator.
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Decoding never lengthens: "QUI=" has four characters and gives two bytes, so the resize
    // below cuts the rest.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a stray space or line break fails the whole
    // text.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace mg
