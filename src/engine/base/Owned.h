#pragma once

// Owns an object of a C library and releases it with that library's own function: Owned<FILE, fclose>.

#include <memory>

namespace mg {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace mg
