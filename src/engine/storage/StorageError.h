#pragma once

#include <stdexcept>

namespace mg {

// A file or folder could not be used. The text is one line that a player can act on.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace mg
