// The real program, as an operator runs it and as it is killed.

#include <latch>

#include "server/ServerTest.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

using namespace wire;

struct Running {
    explicit Running(const ScratchDatabase& database)
        : process({SERVER_PROGRAM, "--db", database.Target(), "--listen", "127.0.0.1:0"}) {}

    // Waits until it listens.
    int Port() {
        if (greeting.empty()) greeting = process.ReadLine();
        if (!greeting.starts_with("Listening")) throw std::runtime_error(greeting);
        return std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    ChildProcess process;
    std::string greeting;
};

std::pair<int, std::string> Execute(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    ChildProcess process(arguments);
    const std::string output = process.ReadAll();
    return {process.Wait(), output};
}

class Standalone : public testing::TestWithParam<Dialect> {
protected:
    void SetGems(const Client& client, int gems) {
        ASSERT_EQ(Execute({"--db", database.Target(), "balance", client.Id(), std::to_string(gems)}).first, 0);
    }

    ScratchDatabase database{GetParam()};
};
ON_BOTH_DATABASES(Standalone);

TEST_P(Standalone, TwoProcessesNeitherSpendNorRewardTwice) {
    Running servers[] = {Running(database), Running(database)};
    const int ports[] = {servers[0].Port(), servers[1].Port()};
    Client ann(ports[0], "ann");
    SetGems(ann, 50);
    const auto inTurn = [&](int i) {
        Client client(ann);
        client.MoveTo(ports[i % 2]);
        return client;
    };
    EXPECT_EQ(CountInParallel(100, [&](int i) { return inTurn(i).Value(ValidateGemPurchase{1}) == "True"; }), 50);
    EXPECT_EQ(ann.Gems(), 0);
    EXPECT_EQ(CountInParallel(20, [&](int i) { return inTurn(i).Value(RateGame{true}) != "0"; }), 1);

    const std::string address = inTurn(0).Call(InitiateUpload{"SaveBackup"}).address;
    inTurn(1).Http("PUT", address, "save");
    inTurn(0).Call(FinalizeUpload{"SaveBackup"});
    EXPECT_EQ(inTurn(1).Download(), "save");
}

// A save whose every byte differs from that of the version before.
std::string NumberedSave(std::size_t size, int version) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + version);
    return bytes;
}

// Spends, earns and uploads in rounds until the server is gone, and remembers what it was told.
struct Worker {
    static constexpr int kStartGems = 10'000;

    void Run(std::latch& underWay) {
        for (; PlayRound(); ++uploads) {
            if (uploads == 2) underWay.count_down();
        }
        if (uploads <= 2) underWay.count_down();
    }

    bool PlayRound() {
        if (client.Failure(ValidateGemPurchase{1})) return false;
        ++spent;
        const auto gift = client.Try(FinishWatchGemAd{});
        if (gift.index() != 0) return false;
        earned += std::stoi(*std::get<0>(gift).Text());
        return client.Upload(std::to_string(uploads + 1));
    }

    // The one call that was cut off may or may not have gone through.
    void ExpectNothingLost() {
        const int earnedOnServer = std::stoi(*client.Key("TotalGemAmount"));
        EXPECT_GE(earnedOnServer, earned);
        EXPECT_THAT(kStartGems + earnedOnServer - client.Gems(), testing::AnyOf(spent, spent + 1));
        EXPECT_THAT(std::stoi(client.Download().value()), testing::AnyOf(uploads, uploads + 1));
        EXPECT_GT(uploads, 2);
    }

    Client client;
    int spent = 0, earned = 0, uploads = 0;
};

TEST_P(Standalone, NothingAcknowledgedIsLostWhenItIsEndedUnderLoad) {
    for (const auto& [signal, status] : {std::pair{SIGKILL, 128 + SIGKILL}, {SIGTERM, 0}}) {
        Running first(database);
        std::vector<Worker> workers;
        for (int i = 0; i < 8; ++i) {
            workers.push_back({Client(first.Port(), fmt::format("{} {}", signal, i))});
            SetGems(workers.back().client, Worker::kStartGems);
        }
        std::latch underWay(std::ssize(workers));
        std::vector<std::jthread> threads;
        for (Worker& worker : workers) threads.emplace_back([&] { worker.Run(underWay); });
        underWay.wait();
        EXPECT_EQ(first.process.End(signal), status);
        threads.clear();

        Running second(database);
        for (Worker& worker : workers) {
            worker.client.MoveTo(second.Port());
            worker.ExpectNothingLost();
        }
    }
}

TEST_P(Standalone, RefusesADatabaseFromANewerServer) {
    ASSERT_EQ(Execute({"--db", database.Target(), "players"}).first, 0);
    database.Connect().Run("INSERT INTO migrations VALUES (1000)");
    EXPECT_THAT(Execute({"--db", database.Target(), "players"}), testing::Pair(1, testing::HasSubstr("newer server")));
}

TEST(Program, AnswersWithAnErrorWhileTheDatabaseIsAwayAndRecovers) {
    ScratchDatabase database(Dialect::Postgres);
    Running server(database);
    Client ann(server.Port(), "ann");
    const int gems = std::stoi(ann.Value(RateGame{true}));

    database.Crash();
    EXPECT_EQ(ann.Failure(ValidateGemPurchase{1}), ErrorCode::Unavailable);
    EXPECT_EQ(ann.Failure(GetServerTimeNow{}), ErrorCode::Unavailable);
    database.Start();
    EXPECT_EQ(ann.Gems(), gems);

    // This time no request meets the outage, so the server still holds its dead connections.
    database.Crash();
    database.Start();
    EXPECT_EQ(ann.Value(ValidateGemPurchase{1}), "True");
    EXPECT_EQ(ann.Gems(), gems - 1);

    EXPECT_EQ(server.process.End(SIGTERM), 0);
    EXPECT_THAT(server.process.ReadAll(), testing::Not(testing::HasSubstr(ann.Token())));
}

// A save's bytes reach the database by a way of their own, which must likewise fail while it is away and replace the
// connections it broke once it is back. An address asked for just before a crash may be lost with it, as the upload is
// not yet answered: the server then says so, and the upload begins again.
TEST(Program, SendsASaveAgainOnceTheDatabaseIsBack) {
    ScratchDatabase database(Dialect::Postgres);
    Running server(database);
    Client ann(server.Port(), "ann");
    const auto save = [](int version) { return NumberedSave(300'000, version); };
    const auto initiate = [&] { return ann.Call(InitiateUpload{std::string(kSaveFileName)}).address; };
    const auto sendAfterOutage = [&](const std::string& address, const std::string& bytes) {
        int status = ann.Http("PUT", address, bytes).status;
        if (status == 404) status = ann.Http("PUT", initiate(), bytes).status;
        return status;
    };
    ASSERT_TRUE(ann.Upload(save(0)));

    std::string address = initiate();
    database.Crash();
    EXPECT_EQ(ann.Http("PUT", address, save(1)).status, 503);
    database.Start();
    ASSERT_EQ(sendAfterOutage(address, save(1)), 200);
    ann.Call(FinalizeUpload{std::string(kSaveFileName)});
    EXPECT_TRUE(ann.Download() == save(1));

    // No request meets this outage, so the upload finds the server's connections dead.
    address = initiate();
    database.Crash();
    database.Start();
    ASSERT_EQ(sendAfterOutage(address, save(2)), 200);
    ann.Call(FinalizeUpload{std::string(kSaveFileName)});
    EXPECT_TRUE(ann.Download() == save(2));
}

// Only the Finalize answers an upload, so only it waits for the database's log to reach the disk. A crash at once after
// its answer keeps the new copy; one after the bytes were taken but before the Finalize keeps one whole copy, the new
// one only if that Finalize still goes through.
TEST(Program, ACrashKeepsAnAnsweredUploadAndOneWholeCopyOfAnUnfinishedOne) {
    ScratchDatabase database(Dialect::Postgres);
    Running server(database);
    Client ann(server.Port(), "ann");
    const auto save = [](int version) { return NumberedSave(150'000, version); };
    int kept = 0;
    for (int version = 0; version < 6; version += 2) {
        ASSERT_TRUE(ann.Upload(save(version)));
        database.Crash();
        database.Start();
        ASSERT_TRUE(ann.Download() == save(version)) << version;
        kept = version;

        const std::string address = ann.Call(InitiateUpload{std::string(kSaveFileName)}).address;
        ASSERT_EQ(ann.Http("PUT", address, save(version + 1)).status, 200);
        database.Crash();
        database.Start();
        const auto finalized = ann.Failure(FinalizeUpload{std::string(kSaveFileName)});
        if (!finalized) kept = version + 1;
        EXPECT_TRUE(!finalized || finalized == ErrorCode::NotFound) << version;
        EXPECT_TRUE(ann.Download() == save(kept)) << version;
        if (finalized) ann.Call(AbortUpload{std::string(kSaveFileName)});
    }
}

// A save's bytes also come back by a way of their own: a download asked for before an outage fails while it lasts,
// and afterwards finds the connections it broke and replaces them, whether the save comes in one piece or several.
TEST(Program, ReadsASaveAgainOnceTheDatabaseIsBack) {
    ScratchDatabase database(Dialect::Postgres);
    Running server(database);
    Client ann(server.Port(), "ann");
    for (const std::size_t size : {std::size_t{1'000}, std::size_t{600'000}}) {
        const std::string save = NumberedSave(size, static_cast<int>(size));
        ASSERT_TRUE(ann.Upload(save));
        const std::string address = ann.Call(ListFiles{}).files.at(0).address;
        ASSERT_TRUE(ann.Http("GET", address).body == save);

        database.Crash();
        EXPECT_EQ(ann.Http("GET", address).status, 503) << size;
        database.Start();
        EXPECT_TRUE(ann.Http("GET", address).body == save) << size;

        // No request meets this outage, so the download is the first to find the server's connections dead.
        database.Crash();
        database.Start();
        EXPECT_TRUE(ann.Http("GET", address).body == save) << size;
    }
}

// The database allows fewer connections than the server would open: the calls beyond them wait for one it holds.
TEST(Program, MakesDoWithTheConnectionsTheDatabaseAllows) {
    ScratchDatabase database(Dialect::Postgres, 12);
    ChildProcess server(
        {SERVER_PROGRAM, "--db", database.Target(), "--listen", "127.0.0.1:0", "--db-connections", "16"});
    const std::string greeting = server.ReadLine();
    ASSERT_THAT(greeting, testing::StartsWith("Listening"));
    Client ann(std::stoi(greeting.substr(greeting.rfind(':') + 1)), "ann");
    ASSERT_EQ(Execute({"--db", database.Target(), "balance", ann.Id(), "50"}).first, 0);

    // Every spend waits for the player's row while it holds a connection, until the server has run out of them.
    Sql holder = database.Connect();
    holder.Run("BEGIN");
    holder.Run("SELECT 1 FROM players FOR UPDATE");
    std::atomic<int> paid = 0;
    std::jthread spends(
        [&] { paid = CountInParallel(24, [&](int) { return Client(ann).Value(ValidateGemPurchase{1}) == "True"; }); });
    std::string line = server.ReadLine();
    while (!line.empty() && line.find("connections") == std::string::npos) line = server.ReadLine();
    EXPECT_THAT(line, testing::HasSubstr("Making do with"));
    holder.Run("COMMIT");
    spends.join();
    EXPECT_EQ(paid, 24);
    EXPECT_EQ(ann.Gems(), 26);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

// A request whose body is on its way when the stop signal comes is still answered; nothing new is taken on.
TEST(Program, FinishesTheRequestItIsReadingWhenItIsStopped) {
    ScratchDatabase database(Dialect::Sqlite);
    Running server(database);
    const int port = server.Port();
    Socket arriving(port);
    arriving.Send("POST /api/GetTitleNews HTTP/1.1\r\nContent-Length: 2\r\n\r\n{");
    EXPECT_EQ(Client(port).Http("GET", "/").status, 200);

    server.process.Signal(SIGTERM);
    // Once a new connection goes unanswered, the server has heard the signal.
    for (;;) {
        Socket probe(port);
        probe.Send("GET / HTTP/1.1\r\n\r\n");
        if (probe.Receive().status == 0) break;
    }
    arriving.Send("}");
    EXPECT_EQ(arriving.Receive().status, 200);
    EXPECT_EQ(server.process.Wait(), 0);
}

// Each reason for a failed connection reads differently. A database that is away is waited for; a login that it
// refuses is the operator's to mend.
TEST(Program, SaysWhyTheDatabaseCannotBeReachedAndWaitsForOneThatIsAway) {
    ScratchDatabase database(Dialect::Postgres);
    database.AddPasswordLogin("shop", "right");
    const std::pair<std::string, const char*> refused[] = {{database.Target("shop", ""), "no password was given"},
                                                           {database.Target("shop", "wrong"), "refused the password"}};
    for (const auto& [target, reason] : refused) {
        const auto [status, output] = Execute({"--db", target, "--listen", "127.0.0.1:0"});
        EXPECT_EQ(status, 1) << output;
        EXPECT_THAT(output, testing::HasSubstr(reason));
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("right")));
    }

    database.Crash();
    ChildProcess server({SERVER_PROGRAM, "--db", database.Target("shop", "right"), "--listen", "127.0.0.1:0"});
    EXPECT_THAT(server.ReadLine(), testing::HasSubstr("is not running"));
    database.Start();
    std::string line = server.ReadLine();
    while (line.find("is not running") != std::string::npos) line = server.ReadLine();
    ASSERT_THAT(line, testing::StartsWith("Listening"));
    EXPECT_EQ(Client(std::stoi(line.substr(line.rfind(':') + 1)), "ann").Gems(), 0);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST(Program, AnswersAMistakeWithOneLine) {
    const TempFolder folder;
    const std::string file = folder / "backend.db";
    const std::pair<std::vector<std::string>, int> cases[] = {{{}, 2},
                                                              {{"--db", file, "--fly"}, 2},
                                                              {{"--db", file, "--listen", "8080"}, 2},
                                                              {{"--db", file, "--listen", "localhost:70000"}, 2},
                                                              {{"--db", file, "gems", "nobody", "5"}, 2},
                                                              {{"--db", folder / "no/such.db", "players"}, 1},
                                                              {{"--db", file, "--content", folder.Path()}, 1}};
    for (const auto& [arguments, expectedStatus] : cases) {
        const auto [status, output] = Execute(arguments);
        EXPECT_EQ(status, expectedStatus) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace mg::server
