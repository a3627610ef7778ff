#pragma once

// How the backend's requests and results are declared. A record lists its fields once, and wire/Codec.h walks that
// list in both directions. A request also knows its name, its route and the record that answers it.

#include <string>
#include <string_view>
#include <tuple>

namespace mg::wire {

enum class Route { Api, Function, Script };

// "/api/GetLeaderboard", "/function/RateGame", "/script/DiscordJoin".
std::string PathOf(Route route, std::string_view name);

template <class Request>
std::string PathOf() {
    return PathOf(Request::kRoute, Request::kName);
}

}  // namespace mg::wire

#define WIRE_RECORD(...)                                  \
    auto Fields() { return std::tie(__VA_ARGS__); }       \
    auto Fields() const { return std::tie(__VA_ARGS__); } \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__

#define WIRE_REQUEST(route, name, result, ...)       \
    using Result = result;                           \
    static constexpr Route kRoute = Route::route;    \
    static constexpr std::string_view kName = #name; \
    WIRE_RECORD(__VA_ARGS__)

#define WIRE_API(name, result, ...) WIRE_REQUEST(Api, name, result, __VA_ARGS__)
#define WIRE_FUNCTION(name, ...) WIRE_REQUEST(Function, name, FunctionResult, __VA_ARGS__)
#define WIRE_SCRIPT(name, ...) WIRE_REQUEST(Script, name, FunctionResult, __VA_ARGS__)

namespace mg::wire {

// The answer of a call that has nothing to tell but its success.
struct Done {
    WIRE_RECORD();
};

}  // namespace mg::wire
