#pragma once

// A server with a clock of its own on an empty database, and one player logged in to it.

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "server/Server.h"
#include "server_rig/Client.h"
#include "server_rig/ScratchDatabase.h"

namespace mg::server {

using namespace std::chrono_literals;
using std::chrono::days;
using wire::ErrorCode;

class ServerTest : public testing::TestWithParam<Dialect> {
protected:
    static constexpr UtcTime kStart = std::chrono::sys_days(2026y / 1 / 15) + 10h;
    static constexpr int kSeason = 72;

    ServerOptions Options() {
        return {
            .database = database.Target(), .contentFolder = SERVER_RIG_CONTENT, .clock = [this] { return now.load(); }};
    }
    Client Join(const std::string& customId) { return {server.Port(), customId}; }
    void Pass(std::chrono::seconds time) { now = now.load() + time; }
    void SetGems(const Client& client, int gems) { server.Operate({"balance", client.Id(), std::to_string(gems)}); }

    std::atomic<UtcTime> now = kStart;
    ScratchDatabase database{GetParam()};
    Server server{Options()};
    Client ann = Join("ann's secret");
};

// Runs the action on that many threads at once, and counts those for which it gives true.
template <class Action>
int CountInParallel(int threadCount, Action action) {
    std::atomic<int> count = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([&, i] { count += action(i); });
    threads.clear();
    return count;
}

inline void PrintTo(Dialect dialect, std::ostream* out) {
    *out << (dialect == Dialect::Sqlite ? "SQLite" : "PostgreSQL");
}

}  // namespace mg::server

#define ON_BOTH_DATABASES(suite) INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Dialect::Sqlite, Dialect::Postgres))
