#pragma once

// The cloud copy of the save. The bytes travel by plain GET and PUT, without a session token, at short-lived
// addresses. An address is a path ("/files/..."), to be appended to the backend's base address.

#include <cstddef>
#include <string>
#include <vector>

#include "wire/Record.h"

namespace mg::wire {

inline constexpr std::string_view kSaveFileName = "SaveBackup";
inline constexpr std::size_t kMaxFileBytes = 4 << 20;

struct FileAddress {
    std::string fileName;
    std::string address;
    WIRE_RECORD(fileName, address);
};

struct FileList {
    std::vector<FileAddress> files;
    WIRE_RECORD(files);
};

struct ListFiles {
    WIRE_API(ListFiles, FileList);
};

// Refused with ErrorCode::UploadPending while an earlier upload is neither finalised, aborted nor expired.
struct InitiateUpload {
    std::string fileName;
    WIRE_API(InitiateUpload, FileAddress, fileName);
};

struct FinalizeUpload {
    std::string fileName;
    WIRE_API(FinalizeUpload, Done, fileName);
};

struct AbortUpload {
    std::string fileName;
    WIRE_API(AbortUpload, Done, fileName);
};

}  // namespace mg::wire
