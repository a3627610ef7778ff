/*
 * Reads and writes whole files with POSIX calls. Replace writes a draft, syncs it, renames it over
 * the target and syncs the folder, while ReplaceUnsynced overwrites in place. Steps ask Healthy
 * first, so a FaultInjection rule can make them fail with an errno that the failure paths then
 * log.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace mg::Files {

namespace fs = std::filesystem;

namespace {

// Empty unless a FaultInjection lives, and then Healthy lets everything pass.
FaultInjection::Rule g_Fails;

bool Healthy(Operation operation, const fs::path& file) {
    if (!g_Fails || !g_Fails(operation, file)) return true;
    // LogFailure takes its reason from errno, so an injected fault needs one too.
    errno = EIO;
    return false;
}

void LogFailure(std::string_view action, const fs::path& file) {
    // Copied before logging, since later calls may change errno or the buffer of strerror.
    const std::string reason = std::strerror(errno);
    Log::Error("Cannot {} {}: {}", action, file.string(), reason);
}

std::optional<std::string> ReadAll(const FileDescriptor& source) {
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // A count of 0 is the end of the file and ends the loop. A read interrupted by a signal is
    // repeated; another error discards what was gathered.
    while (const ssize_t count = read(source.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

bool WriteAll(const FileDescriptor& target, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
        const ssize_t count = write(target.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

bool WriteDraft(const fs::path& draft, const fs::path& file, std::string_view bytes, Access access) {
    // A draft left by a crash would keep its old permissions.
    unlink(draft.c_str());
    if (!Healthy(Operation::Create, file)) return false;
    const FileDescriptor target(draft, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    // The sync must succeed before Replace renames the draft, or a power cut could leave the new
    // name on incomplete bytes.
    return target && Healthy(Operation::Write, file) && WriteAll(target, bytes) && Healthy(Operation::Sync, file) &&
           fsync(target.Number()) == 0;
}

// The rename is only durable once its folder is. The new file is in place either way, so this is no failure.
void SyncFolderOf(const fs::path& file) {
    const FileDescriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (!folder || !Healthy(Operation::SyncFolder, file) || fsync(folder.Number()) != 0) {
        Log::Warning("Cannot sync the folder of {}", file.string());
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    const FileDescriptor source(file, O_RDONLY);
    // Only a missing file is silent; a refused permission, for example, goes on to the log.
    if (!source && errno == ENOENT) return {};
    auto bytes = source && Healthy(Operation::Read, file) ? ReadAll(source) : std::nullopt;
    if (!bytes) LogFailure("read", file);
    return bytes;
}

bool Replace(const fs::path& file, std::string_view bytes, Access access) {
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
    // The draft lies beside its target because a rename is atomic only within one file system.
    const fs::path draft = file.string() + ".tmp";
    if (WriteDraft(draft, file, bytes, access) && Healthy(Operation::Rename, file) &&
        std::rename(draft.c_str(), file.c_str()) == 0) {
        SyncFolderOf(file);
        return true;
    }
    // Logged before the unlink, which could overwrite errno.
    LogFailure("write", file);
    unlink(draft.c_str());
    return false;
}

bool ReplaceUnsynced(const fs::path& file, std::string_view bytes) {
    if (Healthy(Operation::Write, file)) {
        // O_TRUNC empties the old file at once, so a failure after this leaves it empty or
        // partial.
        const FileDescriptor target(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (target && WriteAll(target, bytes)) return true;
    }
    LogFailure("write", file);
    return false;
}

bool Copy(const fs::path& from, const fs::path& to) {
    const auto bytes = Read(from);
    // If the source cannot be read, the target is not touched.
    return bytes && Replace(to, *bytes);
}

bool Remove(const fs::path& file) {
    if (Healthy(Operation::Remove, file) && (unlink(file.c_str()) == 0 || errno == ENOENT)) return true;
    LogFailure("remove", file);
    return false;
}

// There is one rule for the whole program: a second object replaces it, and its destructor clears
// it without bringing back the first.
FaultInjection::FaultInjection(Rule fails) { g_Fails = std::move(fails); }

FaultInjection::~FaultInjection() { g_Fails = nullptr; }

}  // namespace mg::Files
