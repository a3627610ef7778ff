#pragma once

// Whole files, read and replaced. Bytes travel in std::string. Nothing here throws: a failure is logged with its
// reason and reported in the result.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mg::Files {

enum class Access { Default, OwnerOnly };

bool Exists(const std::filesystem::path& file);
// Nothing if the file is missing (which is not logged) or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
// Whatever happens, also a power cut, the file afterwards holds all of its old bytes or all of the new ones.
// Missing folders are created.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Default);
// Much quicker, for caches: a power cut may leave the file damaged.
[[nodiscard]] bool ReplaceUnsynced(const std::filesystem::path& file, std::string_view bytes);
// Replaces `to` as Replace does.
[[nodiscard]] bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// True if the file is gone afterwards, also when there was none.
bool Remove(const std::filesystem::path& file);

enum class Operation { Read, Create, Write, Sync, Rename, SyncFolder, Remove };

// For tests: while this lives, an operation for which `fails` answers true fails as it would on a broken disk.
class FaultInjection {
public:
    using Rule = std::function<bool(Operation, const std::filesystem::path& file)>;

    explicit FaultInjection(Rule fails);
    ~FaultInjection();

    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;
};

}  // namespace mg::Files
