/*
 * Creates a uniquely named folder and deletes its whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace mg {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "marrowgate-test-XXXXXX";
    // mkdtemp writes the final name into pattern itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Passing an error code keeps a failed removal from throwing.
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace mg
