// The backend under load on loopback: many clients at once for a fixed time, on both databases, beside the rate at
// which the bare database commits one row; on PostgreSQL also with two server processes sharing the database. Then
// what the server holds in memory while many downloads lie unread.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server_rig/Client.h"
#include "server_rig/ScratchDatabase.h"
#include "wire/Files.h"
#include "wire/Leaderboard.h"

namespace mg::server {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kClients = 64;
constexpr std::chrono::milliseconds kWarmUpTime{500};
constexpr std::chrono::seconds kLoadTime{2};
constexpr std::size_t kSaveSize = 100'000;
constexpr int kUnreadDownloads = 500;
constexpr std::size_t kLargeSaveSize = 1 << 20;

std::string SaveOfSize(std::size_t size) {
    std::string save;
    while (save.size() < size) save += fmt::format("{},", save.size() * 2654435761u);
    save.resize(size);
    return save;
}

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

// Returns the number of steps a second.
double Load(benchmark::State& state, int clients, const Step& step) {
    // The server opens its database connections and prepares its statements on first use.
    Repeat(step, clients, kWarmUpTime);
    std::vector<double> all;
    const auto start = Stopwatch::now();
    for (auto _ : state) all = Repeat(step, clients, kLoadTime);
    if (all.empty()) {
        state.SkipWithError("A request failed");
        return 0;
    }

    std::ranges::sort(all);
    state.counters["rate"] = benchmark::Counter(all.size(), benchmark::Counter::kIsRate);
    state.counters["p50 ms"] = all[all.size() / 2];
    state.counters["p99 ms"] = all[all.size() * 99 / 100];
    return all.size() / std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Commits of one row a second, on a table of its own. SQLite takes one writer at a time, so one connection is its best
// case; PostgreSQL gets one for each client.
double BareRate(Dialect dialect, const std::string& target, const std::function<double(int, const Step&)>& load) {
    const int writers = dialect == Dialect::Sqlite ? 1 : kClients;
    std::vector<std::unique_ptr<Sql>> connections;
    for (int i = 0; i < writers; ++i) connections.push_back(std::make_unique<Sql>(dialect, target));
    Sql& first = *connections.front();
    if (dialect == Dialect::Sqlite) {
        first.Text("PRAGMA journal_mode = WAL");
        first.Run("PRAGMA synchronous = FULL");
    }
    first.Run("CREATE TABLE bare_counters (id BIGINT PRIMARY KEY, value BIGINT)");
    for (int i = 0; i < writers; ++i) first.Run("INSERT INTO bare_counters VALUES (?, 0)", {i});
    return load(writers, [&](int i) {
        return connections[i]->Run("UPDATE bare_counters SET value = value + 1 WHERE id = ?", {i}) == 1;
    });
}

// The calls' rate as a share of the bare database's, measured on the same database just before them, since the
// machine's load moves both.
void LoadBesideBare(benchmark::State& state, Dialect dialect, const std::string& target, const Step& step) {
    const double bare = BareRate(dialect, target, [](int writers, const Step& commit) {
        Repeat(commit, writers, kWarmUpTime);
        const auto start = Stopwatch::now();
        const auto count = Repeat(commit, writers, kLoadTime).size();
        return count / std::chrono::duration<double>(Stopwatch::now() - start).count();
    });
    const double rate = Load(state, kClients, step);
    state.counters["bare"] = bare;
    if (bare > 0) state.counters["of bare"] = rate / bare;
}

// marrowgate-server itself, as an operator starts it.
class Program {
public:
    explicit Program(const std::string& database)
        : m_Process({SERVER_PROGRAM, "--db", database, "--listen", "127.0.0.1:0", "--content", SERVER_RIG_CONTENT}) {
        const std::string greeting = m_Process.ReadLine();
        if (!greeting.starts_with("Listening")) throw std::runtime_error(greeting);
        m_Port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    int Port() const { return m_Port; }
    // From now on, the most it has held counts from what it holds now.
    void ForgetPeak() const { std::ofstream(fmt::format("/proc/{}/clear_refs", m_Process.Id())) << "5"; }
    // In megabytes: what it holds now, and the most it has held.
    double Resident(std::string_view which = "VmRSS:") const {
        std::ifstream status(fmt::format("/proc/{}/status", m_Process.Id()));
        for (std::string word; status >> word;) {
            if (word == which && status >> word) return std::stod(word) / 1024;
        }
        return 0;
    }

private:
    ChildProcess m_Process;
    int m_Port = 0;
};

// The clients spread over the processes: one in this process, or that many programs sharing the database, which
// starts with `settings` if it is PostgreSQL.
struct Rig {
    explicit Rig(Dialect dialect, int processes = 0, std::vector<std::string> settings = {})
        : database(dialect, 0, std::move(settings)) {
        if (processes == 0) {
            server.emplace(ServerOptions{.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT});
        }
        for (int i = 0; i < processes; ++i) programs.push_back(std::make_unique<Program>(database.Target()));
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back(server ? server->Port() : programs[i % processes]->Port(), std::to_string(i));
        }
        database.Connect().Run("UPDATE players SET gems = 999999");
    }

    ScratchDatabase database;
    std::optional<Server> server;
    std::vector<std::unique_ptr<Program>> programs;
    std::vector<Client> clients;
};

void BareCommits(benchmark::State& state, Dialect dialect) {
    const ScratchDatabase database(dialect);
    BareRate(dialect, database.Target(), [&](int writers, const Step& commit) { return Load(state, writers, commit); });
}

void Logins(benchmark::State& state, Dialect dialect, int processes) {
    Rig rig(dialect, processes);
    LoadBesideBare(state, dialect, rig.database.Target(),
                   [&](int i) { return !rig.clients[i].Failure(wire::LoginWithCustomId{std::to_string(i)}); });
}

// Each spend carries a request id of its own, as the game's spends do, so the server also keeps its answer.
void GemSpends(benchmark::State& state, Dialect dialect, int processes) {
    Rig rig(dialect, processes);
    std::vector<std::uint64_t> made(rig.clients.size());
    LoadBesideBare(state, dialect, rig.database.Target(), [&](int i) {
        const wire::RequestId id = fmt::format("spend-{}-{}", i, made[i]++);
        return rig.clients[i].Value(wire::ValidateGemPurchase{1, id}) == "True";
    });
}

// What docs/backend.md has an operator set for a load of uploads: PostgreSQL's log grows by some 200 MB a second.
const std::vector<std::string> kSettingsForUploads = {"max_wal_size=4GB", "wal_init_zero=off"};

// On PostgreSQL also the bytes of its log that each upload takes, counted from the first upload on.
void SaveUploads(benchmark::State& state, Dialect dialect, int processes) {
    Rig rig(dialect, processes, kSettingsForUploads);
    const std::string save = SaveOfSize(kSaveSize);
    const bool isPostgres = dialect == Dialect::Postgres;
    const auto logPosition = [&] { return rig.database.Connect().Text("SELECT pg_current_wal_lsn()::text").value(); };
    std::once_flag started;
    std::string logAtStart;
    std::atomic<std::int64_t> uploads = 0;
    LoadBesideBare(state, dialect, rig.database.Target(), [&](int i) {
        if (isPostgres) std::call_once(started, [&] { logAtStart = logPosition(); });
        ++uploads;
        return rig.clients[i].Upload(save);
    });
    if (isPostgres && uploads > 0) {
        const auto logBytes = rig.database.Connect().Number(
            "SELECT CAST(pg_wal_lsn_diff(CAST(? AS pg_lsn), CAST(? AS pg_lsn)) AS BIGINT)",
            {logPosition(), logAtStart});
        state.counters["log KB"] = static_cast<double>(logBytes) / uploads / 1000;
    }
}

// Each player reads its save again and again from one address, which stays valid for longer than the run.
void SaveDownloads(benchmark::State& state, Dialect dialect) {
    Rig rig(dialect);
    const std::string save = SaveOfSize(kSaveSize);
    std::vector<std::string> addresses;
    for (Client& client : rig.clients) {
        if (!client.Upload(save)) return state.SkipWithError("An upload failed");
        addresses.push_back(client.Call(wire::ListFiles{}).files.at(0).address);
    }
    Load(state, kClients, [&](int i) {
        const auto answer = rig.clients[i].Http("GET", addresses[i]);
        return answer.status == 200 && answer.body.size() == kSaveSize;
    });
}

// Each player asks for its save, of a megabyte, and then reads nothing. The counters are the server's memory before
// the downloads, at the most while they are asked for, and once every answer has been given or refused.
void UnreadDownloads(benchmark::State& state, Dialect dialect) {
    const ScratchDatabase database(dialect);
    const Program program(database.Target());
    const std::string save = SaveOfSize(kLargeSaveSize);
    std::vector<std::string> addresses(kUnreadDownloads);
    std::vector<std::jthread> uploaders;
    for (int thread = 0; thread < kClients; ++thread) {
        uploaders.emplace_back([&, thread] {
            for (int i = thread; i < kUnreadDownloads; i += kClients) {
                Client client(program.Port(), "reader " + std::to_string(i));
                if (client.Upload(save)) addresses[i] = client.Call(wire::ListFiles{}).files.at(0).address;
            }
        });
    }
    uploaders.clear();
    if (std::ranges::count(addresses, "") > 0) return state.SkipWithError("An upload failed");

    const double before = program.Resident();
    program.ForgetPeak();
    std::vector<std::unique_ptr<Socket>> unread;
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            unread.push_back(std::make_unique<Socket>(program.Port()));
            unread.back()->Send("GET " + address + " HTTP/1.1\r\n\r\n");
        }
        // Long enough for the server to have taken every request, far from the time it gives a client.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    state.counters["MB before"] = before;
    state.counters["MB peak"] = program.Resident("VmHWM:");
    state.counters["MB unread"] = program.Resident();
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
        const auto add = [&](const std::string& name, auto run, auto... arguments) {
            return benchmark::RegisterBenchmark(fmt::format("{}/{}", database, name).c_str(), run, dialect,
                                                arguments...)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kSecond);
        };
        add("BareCommits", BareCommits);
        // The program beside the game's own server: the same calls, through two processes on one database.
        for (const int processes : dialect == Dialect::Postgres ? std::vector{0, 2} : std::vector{0}) {
            const std::string suffix = processes == 0 ? "" : fmt::format("/{}Processes", processes);
            add("Logins" + suffix, Logins, processes);
            add("GemSpends" + suffix, GemSpends, processes);
            add("SaveUploads" + suffix, SaveUploads, processes);
        }
        add("SaveDownloads", SaveDownloads);
        add("Top100", Top100)->Arg(1'000)->Arg(1'000'000);
        add("LoneCalls", LoneCalls);
        add("UnreadDownloads", UnreadDownloads);
    }
    return true;
}();

}  // namespace
}  // namespace mg::server
