/*
 * Draws random tokens and ids from libsodium, hashes secrets, and turns bytes into Base64 text and
 * back. Whatever needs randomness or a hash goes through StartSodium first.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace mg::server {
namespace {

constexpr int kAlphabet = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

using Bits256 = std::array<char, 32>;

// The static runs sodium_init once, even when several threads arrive together. A failure is
// remembered, so each later call throws too.
void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium could not start");
}

template <class T>
T RandomBits() {
    StartSodium();
    T bits;
    randombytes_buf(&bits, sizeof bits);
    return bits;
}

auto* Bytes(char* data) { return reinterpret_cast<unsigned char*>(data); }
auto* Bytes(const char* data) { return reinterpret_cast<const unsigned char*>(data); }

}  // namespace

std::string NewToken() {
    const auto bits = RandomBits<Bits256>();
    return ToBase64({bits.data(), bits.size()});
}

std::string NewId() { return fmt::format("{:016X}", RandomBits<std::uint64_t>()); }

// No key goes in, so equal secrets give equal text and a stored hash can be looked up. The 32
// bytes become 43 characters.
std::string Hash(std::string_view secret) {
    StartSodium();
    Bits256 hash;
    crypto_generichash(Bytes(hash.data()), hash.size(), Bytes(secret.data()), secret.size(), nullptr, 0);
    return ToBase64({hash.data(), hash.size()});
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kAlphabet), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes.data()), bytes.size(), kAlphabet);
    // The encoded length counts a terminating zero, which is dropped here.
    text.pop_back();
    return text;
}

std::string FromBase64(std::string_view text) {
    // Decoding never lengthens: 43 characters give 32 bytes.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(Bytes(bytes.data()), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          kAlphabet) != 0) {
        throw std::runtime_error("A stored file is damaged");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace mg::server
