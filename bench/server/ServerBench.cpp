// The backend under load on loopback: many clients at once for a fixed time, on both databases, beside the rate at
// which the bare database commits one row.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "server/Server.h"
#include "server_rig/Client.h"
#include "server_rig/ScratchDatabase.h"
#include "wire/Leaderboard.h"

namespace mg::server {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kClients = 64;
constexpr std::chrono::milliseconds kWarmUpTime{500};
constexpr std::chrono::seconds kLoadTime{2};
constexpr std::size_t kSaveSize = 100'000;

using Step = std::function<bool(int client)>;

// Each client repeats the step until the time is up. Returns how long each step took, or nothing if one gave false.
std::vector<double> Repeat(const Step& step, int clients, Stopwatch::duration time) {
    std::vector<std::vector<double>> times(clients);
    std::atomic<bool> hasFailed = false;
    const auto end = Stopwatch::now() + time;
    std::vector<std::jthread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            for (auto start = Stopwatch::now(); start < end; start = Stopwatch::now()) {
                if (!step(client)) hasFailed = true;
                times[client].push_back(Milliseconds(Stopwatch::now() - start).count());
            }
        });
    }
    threads.clear();
    if (hasFailed) return {};

    std::vector<double> all;
    for (const auto& ofClient : times) all.insert(all.end(), ofClient.begin(), ofClient.end());
    return all;
}

void Load(benchmark::State& state, int clients, const Step& step) {
    // The server opens its database connections and prepares its statements on first use.
    Repeat(step, clients, kWarmUpTime);
    std::vector<double> all;
    for (auto _ : state) all = Repeat(step, clients, kLoadTime);
    if (all.empty()) return state.SkipWithError("A request failed");

    std::ranges::sort(all);
    state.counters["rate"] = benchmark::Counter(all.size(), benchmark::Counter::kIsRate);
    state.counters["p50 ms"] = all[all.size() / 2];
    state.counters["p99 ms"] = all[all.size() * 99 / 100];
}

struct Rig {
    explicit Rig(Dialect dialect) : database(dialect) {
        for (int i = 0; i < kClients; ++i) clients.emplace_back(server.Port(), std::to_string(i));
        database.Connect().Run("UPDATE players SET gems = 999999");
    }

    ScratchDatabase database;
    Server server{{.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT}};
    std::vector<Client> clients;
};

// SQLite takes one writer at a time, so one connection is its best case; PostgreSQL gets one for each client.
void BareCommits(benchmark::State& state, Dialect dialect) {
    const ScratchDatabase database(dialect);
    const int writers = dialect == Dialect::Sqlite ? 1 : kClients;
    std::vector<std::unique_ptr<Sql>> connections;
    for (int i = 0; i < writers; ++i) connections.push_back(std::make_unique<Sql>(dialect, database.Target()));
    Sql& first = *connections.front();
    if (dialect == Dialect::Sqlite) {
        first.Text("PRAGMA journal_mode = WAL");
        first.Run("PRAGMA synchronous = FULL");
    }
    first.Run("CREATE TABLE counters (id BIGINT PRIMARY KEY, value BIGINT)");
    for (int i = 0; i < writers; ++i) first.Run("INSERT INTO counters VALUES (?, 0)", {i});
    Load(state, writers,
         [&](int i) { return connections[i]->Run("UPDATE counters SET value = value + 1 WHERE id = ?", {i}) == 1; });
}

void Logins(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    Load(state, kClients, [&](int i) { return !rig.clients[i].Failure(wire::LoginWithCustomId{std::to_string(i)}); });
}

void GemSpends(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    Load(state, kClients, [&](int i) { return rig.clients[i].Value(wire::ValidateGemPurchase{1}) == "True"; });
}

void SaveUploads(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    std::string save;
    while (save.size() < kSaveSize) save += fmt::format("{},", save.size() * 2654435761u);
    Load(state, kClients, [&](int i) { return rig.clients[i].Upload(save); });
}

// What one call costs the game on its embedded backend.
void LoneCalls(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    Load(state, 1, [&](int) { return !rig.clients[0].Failure(wire::GetServerTimeNow{}); });
}

void RankPlayers(const ScratchDatabase& database, std::int64_t count) {
    Sql sql = database.Connect();
    // The ids arrive in order, which makes a million of them quick to add; the points are scattered.
    sql.Run("CREATE TEMPORARY TABLE numbers (n BIGINT, id TEXT)");
    sql.Run(
        "INSERT INTO numbers WITH RECURSIVE counted(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted "
        "WHERE n < CAST(? AS BIGINT)) SELECT n, 'P' || (100000000000000 + n) FROM counted",
        {count});
    sql.Run(
        "INSERT INTO players SELECT id, 'Shop ' || n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', "
        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM numbers");
    sql.Run("INSERT INTO scores SELECT id, ?, n * 7919 % 1000003, 0 FROM numbers", {SeasonOf(SystemTime())});
    sql.Run("ANALYZE");
}

void Top100(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    RankPlayers(rig.database, state.range(0));
    if (rig.clients[0].Call(wire::GetLeaderboard{}).entries.size() != 100) return state.SkipWithError("No full page");
    // Reading a hundred entries back would cost the clients more than it costs the server to send them.
    const std::string path = wire::PathOf<wire::GetLeaderboard>(), body = wire::Encode(wire::GetLeaderboard{});
    Load(state, kClients, [&](int i) { return rig.clients[i].Http("POST", path, body).status == 200; });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [database, dialect] : {std::pair{"SQLite", Dialect::Sqlite}, {"PostgreSQL", Dialect::Postgres}}) {
        const auto add = [&](const char* name, void (*run)(benchmark::State&, Dialect)) {
            return benchmark::RegisterBenchmark(fmt::format("{}/{}", database, name).c_str(), run, dialect)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kSecond);
        };
        add("BareCommits", BareCommits);
        add("Logins", Logins);
        add("GemSpends", GemSpends);
        add("SaveUploads", SaveUploads);
        add("Top100", Top100)->Arg(1'000)->Arg(1'000'000);
        add("LoneCalls", LoneCalls);
    }
    return true;
}();

}  // namespace
}  // namespace mg::server
