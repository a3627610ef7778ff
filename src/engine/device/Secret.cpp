/*
 * Makes 32-byte random secrets as hexadecimal text and keeps one for each name, in a file under
 * the data folder or, while there is no such folder, in a map that ends with the process.
 */
#include "engine/device/Secret.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <map>

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageError.h"

namespace mg {

namespace {

constexpr std::size_t kSecretBytes = 32;

std::string StoredSecret(const std::filesystem::path& file) {
    if (!Files::Exists(file) && !Files::Replace(file, NewSecret() + '\n', Files::Access::OwnerOnly)) {
        throw StorageError(fmt::format("{} cannot be written.", file.string()));
    }
    // A new secret in place of an unreadable one would lock the player out of their account for good.
    std::string secret = Files::Read(file).value_or("");
    // For text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so all of it
    // goes and the length check below refuses it.
    secret.erase(secret.find_last_not_of(" \r\n") + 1);
    // Two digits a byte make 64, and upper-case digits are refused too.
    if (secret.size() != 2 * kSecretBytes || secret.find_first_not_of("0123456789abcdef") != secret.npos) {
        throw StorageError(fmt::format("{} is damaged: restore it, or delete it to get a new one.", file.string()));
    }
    return secret;
}

}  // namespace

std::string NewSecret() {
    if (sodium_init() < 0) throw std::runtime_error("The system gives no random numbers.");
    std::array<unsigned char, kSecretBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string InstallSecret(const std::string& name) {
    if (!Paths::Data().empty()) return StoredSecret(Paths::Data() / "device" / (name + ".secret"));
    static std::map<std::string, std::string> inMemory;
    // The first secret made for a name stays; on later calls the fresh one is dropped.
    return inMemory.try_emplace(name, NewSecret()).first->second;
}

}  // namespace mg
