#pragma once

// Owns an open file of the operating system.

#include <filesystem>

namespace mg {

class FileDescriptor {
public:
    // Takes the flags and mode of open(2). On failure the object is false and errno says why.
    FileDescriptor(const std::filesystem::path& file, int flags, int mode = 0);
    ~FileDescriptor();

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace mg
