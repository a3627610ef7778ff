#include "engine/storage/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace mg {

// Closed on exec, or a browser started from the game would keep the data folder locked.
FileDescriptor::FileDescriptor(const std::filesystem::path& file, int flags, int mode)
    : m_Number(open(file.c_str(), flags | O_CLOEXEC, mode)) {}

FileDescriptor::~FileDescriptor() {
    if (m_Number >= 0) close(m_Number);
}

}  // namespace mg
