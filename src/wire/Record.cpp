/*
 * Joins a route's folder and a request's name into one path.
 */
#include "wire/Record.h"

#include <fmt/format.h>

namespace mg::wire {

std::string PathOf(Route route, std::string_view name) {
    // A route added to the enum becomes "script" unless it gets a branch here.
    const char* folder = route == Route::Api ? "api" : route == Route::Function ? "function" : "script";
    return fmt::format("/{}/{}", folder, name);
}

}  // namespace mg::wire
