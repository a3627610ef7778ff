// Hands one request to the backend's routes, as the listener does once a message has arrived whole. The input is
// "METHOD PATH", a line break and the body. Every answer must be a result or a refusal: one in the 500s means that a
// handler broke on what it was given.

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

#include "server/Backend.h"
#include "server/Routes.h"
#include "server/Server.h"
#include "wire/Accounts.h"
#include "wire/Codec.h"

namespace mg::server {
namespace {

std::filesystem::path MakeFolder() {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("request-fuzzer-{}", getpid());
    std::filesystem::create_directories(folder);
    return folder;
}

struct Rig {
    Rig() {
        const HttpAnswer login = routes.Answer({.method = "POST",
                                                .path = wire::PathOf<wire::LoginWithCustomId>(),
                                                .body = wire::Encode(wire::LoginWithCustomId{"fuzz", true})});
        token =
            std::get<wire::LoginResult>(wire::DecodeAnswer<wire::LoginResult>(login.status, login.body)).sessionToken;
    }

    std::filesystem::path folder = MakeFolder();
    // Each request comes a minute after the last, so that waits and cool-downs pass.
    std::atomic<UtcTime> now{std::chrono::sys_days(std::chrono::year(2026) / 1 / 15)};
    Backend backend{(folder / "backend.db").string(), ServerOptions{}.databaseConnections, MG_CONTENT_FOLDER,
                    [this] { return now.load(); }};
    Routes routes{backend, folder / "art"};
    std::string token;
};

}  // namespace
}  // namespace mg::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mg::server;
    static Rig& rig = *new Rig;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view head = input.substr(0, lineEnd), body = input.substr(std::min(lineEnd + 1, input.size()));
    const std::size_t space = std::min(head.find(' '), head.size());
    const HttpRequest request{.method = head.substr(0, space),
                              .path = head.substr(std::min(space + 1, head.size())),
                              .bearerToken = rig.token,
                              .body = body};
    if (body.size() > rig.routes.MaxBodySize(request.method)) return 0;

    rig.now = rig.now.load() + std::chrono::minutes(1);
    const HttpAnswer answer = rig.routes.Answer(request);
    if (answer.status >= 500) {
        std::fprintf(stderr, "%.*s answered %d: %s\n", static_cast<int>(head.size()), head.data(), answer.status,
                     answer.body.c_str());
        std::abort();
    }
    return 0;
}
