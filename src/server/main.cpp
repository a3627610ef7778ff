// marrowgate-server: serves the backend, or carries out one of the operator's commands on its database.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <charconv>
#include <csignal>
#include <optional>

#include "server/Backend.h"
#include "server/Log.h"
#include "server/Operator.h"
#include "server/Server.h"

namespace mg::server {
namespace {

constexpr int kFailed = 1;
constexpr int kBadArgument = 2;
constexpr timespec kSweepInterval{.tv_sec = 3600};
constexpr timespec kRetryInterval{.tv_sec = 2};

// The programs lie in bin/, beside the content and art folders.
std::filesystem::path InstallFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

void ReadAddress(const std::string& address, ServerOptions& options) {
    const std::size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    std::uint16_t port = 0;
    const auto read = std::from_chars(address.data() + (colon + 1), end, port);
    if (colon == 0 || colon == std::string::npos || read.ec != std::errc() || read.ptr != end) {
        throw std::invalid_argument("--listen must be HOST:PORT, not " + address);
    }
    options.port = port;
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
}

// A database that is away at the start is waited for, as a running server rides out an outage; the reason is told
// once for as long as it stays the same. None when a signal came first.
std::optional<Server> StartWhenTheDatabaseIsThere(const ServerOptions& options, const sigset_t& signals) {
    std::string reason;
    for (;;) {
        try {
            return std::optional<Server>(std::in_place, options);
        } catch (const DatabaseAway& away) {
            if (std::exchange(reason, away.what()) != away.what()) {
                LogFailure(fmt::format("{}; trying again every {} s", away.what(), kRetryInterval.tv_sec));
            }
        }
        if (sigtimedwait(&signals, nullptr, &kRetryInterval) >= 0) return std::nullopt;
    }
}

void ServeUntilSignalled(const ServerOptions& options) {
    // Blocked before any thread starts, so that only the waits below receive them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::optional<Server> server = StartWhenTheDatabaseIsThere(options, signals);
    if (!server) return;
    fmt::print("Listening on {}\n", server->Url());
    std::fflush(stdout);
    while (sigtimedwait(&signals, nullptr, &kSweepInterval) < 0) {
        try {
            server->Sweep();
        } catch (const DatabaseError& error) {
            LogFailure(error.what());
        }
    }
}

int Fail(int status, const std::exception& error) {
    fmt::print(stderr, "marrowgate-server: {}\n", error.what());
    return status;
}

int Main(int argc, char** argv) {
    // Saves pass through in buffers of up to a few megabytes, on many threads. Left to itself, the allocator keeps
    // such buffers in each thread's pool once they are freed, and the process grows by a save for every thread.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);

    ServerOptions options{.contentFolder = InstallFolder() / "content", .artFolder = InstallFolder() / "art"};
    std::string address = "127.0.0.1:8080";
    std::vector<std::string> command;

    CLI::App app("The Marrowgate backend. Serves until SIGTERM, or carries out one command.", "marrowgate-server");
    app.add_option("--db", options.database, "A SQLite file, or postgresql://...")->required();
    app.add_option("--listen", address, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    app.add_option("--content", options.contentFolder, "The folder of the content tables");
    app.add_option("--art", options.artFolder, "The folder of the card pictures");
    app.add_option("--max-connections", options.maxConnections)->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--db-connections", options.databaseConnections, "How many connections to hold to PostgreSQL")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("command", command, "One of the commands below");
    app.footer("Commands:\n" + OperatorHelp());

    try {
        app.parse(argc, argv);
        ReadAddress(address, options);
        if (command.empty()) {
            ServeUntilSignalled(options);
        } else {
            Backend backend(options.database, options.databaseConnections, options.contentFolder, SystemTime);
            fmt::print("{}", Operate(backend, command));
        }
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(kBadArgument, error);
    } catch (const std::invalid_argument& error) {
        return Fail(kBadArgument, error);
    } catch (const std::exception& error) {
        return Fail(kFailed, error);
    }
}

}  // namespace
}  // namespace mg::server

int main(int argc, char** argv) { return mg::server::Main(argc, argv); }
