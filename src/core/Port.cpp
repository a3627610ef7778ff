/*
 * Turns a type's mangled name into a readable one for messages, so mg::Widget becomes Widget.
 */
#include "core/Port.h"

#include <cxxabi.h>

#include <cstdlib>

namespace mg {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; a null result falls back to the raw
    // name.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.starts_with("mg::") ? name.substr(4) : name;
}

}  // namespace mg
