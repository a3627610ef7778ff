#include <fmt/format.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ranges>

#include "server/Secrets.h"
#include "server/ServerTest.h"
#include "server/calls/Identity.h"
#include "server/storage/Players.h"
#include "server/storage/Schema.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

using namespace wire;

using Files = ServerTest;
ON_BOTH_DATABASES(Files);

const std::string kName = "SaveBackup";

TEST_P(Files, TheOldFileStaysUntilTheNewOneIsFinalised) {
    EXPECT_EQ(ann.Download(), std::nullopt);
    std::string largest(kMaxFileBytes, '\0');
    for (std::size_t i = 0; i < largest.size(); ++i) largest[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(ann.Upload(largest));

    const std::string address = ann.Call(InitiateUpload{kName}).address;
    EXPECT_EQ(ann.Failure(InitiateUpload{kName}), ErrorCode{1350});
    EXPECT_EQ(ann.Http("PUT", address, largest + "x").status, 413);
    EXPECT_EQ(ann.Http("PUT", address, "").status, 400);
    Socket brokenOff(server.Port());
    brokenOff.Send("PUT " + address + " HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf a save");
    brokenOff.EndSending();
    EXPECT_EQ(brokenOff.Receive().status, 400);
    EXPECT_EQ(ann.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);

    EXPECT_EQ(ann.Http("PUT", address, "abandoned").status, 200);
    EXPECT_TRUE(ann.Download() == largest);
    ann.Call(AbortUpload{kName});
    EXPECT_EQ(ann.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);
    EXPECT_TRUE(ann.Download() == largest);

    ASSERT_TRUE(ann.Upload("new"));
    EXPECT_EQ(ann.Download(), "new");
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM file_contents"), 1);
}

// Devices of one player that finalise the same upload at once: one of them does, and the rest find nothing left.
TEST_P(Files, AnUploadIsFinalisedOnce) {
    ASSERT_TRUE(ann.Upload("first"));
    const std::string address = ann.Call(InitiateUpload{kName}).address;
    ASSERT_EQ(ann.Http("PUT", address, "second").status, 200);
    EXPECT_EQ(CountInParallel(8, [&](int) { return !Client(ann).Failure(FinalizeUpload{kName}); }), 1);
    EXPECT_EQ(ann.Download(), "second");
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM file_contents"), 1);
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM uploads"), 0);
}

TEST_P(Files, AnAddressServesOnePlayerOneWayForAShortTime) {
    Client bob = Join("bob");
    ASSERT_TRUE(ann.Upload("ann's save"));
    EXPECT_EQ(ann.Failure(InitiateUpload{"Other"}), ErrorCode::InvalidRequest);
    EXPECT_EQ(bob.Download(), std::nullopt);

    const std::string download = ann.Call(ListFiles{}).files.at(0).address;
    const std::string upload = ann.Call(InitiateUpload{kName}).address;
    EXPECT_EQ(ann.Http("PUT", upload, "pending").status, 200);
    EXPECT_EQ(bob.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);
    Client guest(server.Port());
    EXPECT_EQ(guest.Failure(FinalizeUpload{kName}), ErrorCode::NotLoggedIn);
    EXPECT_EQ(guest.Failure(InitiateUpload{kName}), ErrorCode::NotLoggedIn);
    ASSERT_TRUE(bob.Upload("bob's save"));
    EXPECT_EQ(bob.Http("GET", "/files/" + ann.Id()).status, 404);
    EXPECT_EQ(ann.Http("PUT", download, "x").status, 404);
    EXPECT_EQ(ann.Http("GET", upload).status, 404);
    EXPECT_EQ(ann.Http("GET", download).body, "ann's save");

    Pass(15min);
    EXPECT_EQ(ann.Http("GET", download).status, 404);
    EXPECT_EQ(ann.Http("PUT", upload, "late").status, 404);
    EXPECT_TRUE(ann.Upload("after the pending one expired"));
}

// Two devices of one player read the file while a third replaces it.
TEST_P(Files, AReaderGetsOneWholeCopyWhileTheFileIsReplaced) {
    const auto copy = [](int version) {
        std::string bytes(300'000 + version * 1'000, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + version) % 256);
        return bytes;
    };
    constexpr int kVersions = 8;
    ASSERT_TRUE(ann.Upload(copy(0)));
    std::atomic<int> uploaded = 0;
    const int whole = CountInParallel(3, [&](int thread) {
        Client client(ann);
        if (thread == 0) {
            for (int version = 1; version < kVersions; ++version) uploaded += client.Upload(copy(version));
            return true;
        }
        for (int read = 0; read < 20; ++read) {
            const std::string bytes = client.Download().value_or("");
            const auto isCopy = [&](int version) { return bytes == copy(version); };
            if (std::ranges::none_of(std::views::iota(0, kVersions), isCopy)) return false;
        }
        return true;
    });
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(uploaded, kVersions - 1);
    EXPECT_TRUE(ann.Download() == copy(kVersions - 1));
}

// The server reads a save of more than a piece in several; each size here ends a piece or starts one. Every byte
// value occurs, a zero byte begins each piece, and no two pieces are alike, so a piece lost, cut, read twice or
// taken for text shows.
TEST_P(Files, ASaveReadsBackWholeAtTheEdgesOfItsPieces) {
    constexpr std::size_t kPiece = 256 << 10;
    for (const std::size_t size : {kPiece - 1, kPiece, kPiece + 1, 3 * kPiece - 1, 3 * kPiece + 2}) {
        std::string save(size, '\0');
        for (std::size_t i = 0; i < size; ++i) save[i] = static_cast<char>(i % kPiece == 0 ? 0 : i * 7 + i / kPiece);
        ASSERT_TRUE(ann.Upload(save)) << size;
        const std::optional<std::string> read = ann.Download();
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(*read == save) << size;
    }
}

// A download that its client takes slowly holds the server's memory, so an account can have only so many.
TEST_P(Files, AnAccountHasAtMostTwoDownloadsUnderWay) {
    std::string largest(kMaxFileBytes, '\0');
    for (std::size_t i = 0; i < largest.size(); ++i) largest[i] = static_cast<char>(i * 13);
    ASSERT_TRUE(ann.Upload(largest));
    const auto startDownload = [&](Socket& socket) {
        socket.Send("GET " + ann.Call(ListFiles{}).files.at(0).address + " HTTP/1.1\r\n\r\n");
    };
    Socket first(server.Port(), 4096), second(server.Port(), 4096), third(server.Port());
    startDownload(first);
    startDownload(second);
    ASSERT_EQ(first.ReceiveStatus(), 200);
    ASSERT_EQ(second.ReceiveStatus(), 200);

    startDownload(third);
    const Reply refused = third.Receive();
    EXPECT_EQ(refused.status, 409);
    EXPECT_THAT(refused.body, testing::HasSubstr("too many downloads"));
    EXPECT_TRUE(first.Receive().body == largest);
    EXPECT_TRUE(second.Receive().body == largest);
}

// A database that an earlier server wrote, with a file and a pending upload still in Base64.
class EarlierFiles : public testing::TestWithParam<Dialect> {
protected:
    static constexpr UtcTime kStart = std::chrono::sys_days(2026y / 1 / 15) + 10h;

    std::string OldPlayer(const std::string& customId) {
        Sql sql = database.Connect();
        Migrate(sql, 6);  // the layout before the bytes had a table of their own
        const Player player{.id = "7A3C000000000001", .firstLogin = Stamp(kStart), .settledSeason = SeasonOf(kStart)};
        InsertPlayer(sql, player);
        Identity::OfCustomId(customId).Claim(sql, player.id);
        sql.Run("INSERT INTO files VALUES (?, ?)", {player.id, ToBase64(kOldFile)});
        sql.Run("INSERT INTO uploads VALUES (?, ?, ?, ?)",
                {player.id, Hash(kPendingAddress), Stamp(kStart + 10min), ToBase64(kPendingFile)});
        return player.id;
    }

    inline static const std::string kOldFile{"an old\0file\xFF", 12};
    inline static const std::string kPendingFile{"\0pending", 8};
    inline static const std::string kPendingAddress = "/files/pending";
    ScratchDatabase database{GetParam()};
};
ON_BOTH_DATABASES(EarlierFiles);

TEST_P(EarlierFiles, AreKeptByteForByteAndThePendingUploadCanStillBeFinalised) {
    const std::string id = OldPlayer("ann");
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT, .clock = [] { return kStart; }});
    Client ann(server.Port(), "ann");
    ASSERT_EQ(ann.Id(), id);
    EXPECT_TRUE(ann.Download() == kOldFile);

    EXPECT_EQ(ann.Failure(InitiateUpload{kName}), ErrorCode{1350});
    ann.Call(FinalizeUpload{kName});
    EXPECT_TRUE(ann.Download() == kPendingFile);
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM file_contents"), 1);
}

// A save that the database compressed the way it did before reads back as it was, and so does one stored now.
TEST_P(EarlierFiles, ACompressedSaveReadsBackAfterTheWayOfStoringChanged) {
    std::string repetitive;
    while (repetitive.size() < kMaxFileBytes / 2)
        repetitive += "Shelf " + std::to_string(repetitive.size() % 977) + ";";
    const std::string newer = "\xFF" + repetitive.substr(1);
    {
        Sql sql = database.Connect();
        Migrate(sql, 7);
        const Player player{.id = "7A3C000000000001", .firstLogin = Stamp(kStart), .settledSeason = SeasonOf(kStart)};
        InsertPlayer(sql, player);
        Identity::OfCustomId("ann").Claim(sql, player.id);
        sql.Run(fmt::format("INSERT INTO file_contents VALUES ('old', ?, {})", sql.BytesParameter()),
                {player.id, sql.Bytes(repetitive)});
        sql.Run("INSERT INTO files VALUES (?, 'old')", {player.id});
    }
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT, .clock = [] { return kStart; }});
    Client ann(server.Port(), "ann");
    EXPECT_TRUE(ann.Download() == repetitive);
    ASSERT_TRUE(ann.Upload(newer));
    EXPECT_TRUE(ann.Download() == newer);
}

// Saves of two players and the bytes of an upload that had arrived, all in the one table that held every save's bytes
// before PostgreSQL spread them over several.
TEST_P(EarlierFiles, SavesOfTheOneTableOfBytesReadBackAndAnArrivedUploadIsFinalised) {
    std::string incompressible(kMaxFileBytes / 2, '\0');
    for (std::size_t i = 0; i < incompressible.size(); ++i)
        incompressible[i] = static_cast<char>(i * i * 2654435761u >> 13);
    const std::string repetitive = std::string(kMaxFileBytes / 4, 'S') + kOldFile;
    {
        Sql sql = database.Connect();
        Migrate(sql, 10);
        const std::string insert = fmt::format("INSERT INTO file_contents VALUES (?, ?, {})", sql.BytesParameter());
        for (const auto& [id, customId] : {std::pair{"7A3C000000000001", "ann"}, {"7A3C000000000002", "bob"}}) {
            const Player player{.id = id, .firstLogin = Stamp(kStart), .settledSeason = SeasonOf(kStart)};
            InsertPlayer(sql, player);
            Identity::OfCustomId(customId).Claim(sql, player.id);
        }
        sql.Run(insert, {"ann's", "7A3C000000000001", sql.Bytes(incompressible)});
        sql.Run("INSERT INTO files VALUES ('7A3C000000000001', 'ann''s')");
        sql.Run(insert, {"bob's", "7A3C000000000002", sql.Bytes(repetitive)});
        sql.Run("INSERT INTO files VALUES ('7A3C000000000002', 'bob''s')");
        sql.Run(insert, {Hash(kPendingAddress), "7A3C000000000002", sql.Bytes(kPendingFile)});
        sql.Run("INSERT INTO uploads VALUES ('7A3C000000000002', ?, ?)",
                {Hash(kPendingAddress), Stamp(kStart + 10min)});
    }
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT, .clock = [] { return kStart; }});
    Client ann(server.Port(), "ann");
    Client bob(server.Port(), "bob");
    EXPECT_TRUE(ann.Download() == incompressible);
    EXPECT_TRUE(bob.Download() == repetitive);
    bob.Call(FinalizeUpload{kName});
    EXPECT_TRUE(bob.Download() == kPendingFile);
    EXPECT_TRUE(ann.Download() == incompressible);
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM file_contents"), 2);
}

// PostgreSQL's default way of compressing took most of an upload's time; a save that compresses at all is compressed
// the quick way, wherever its bytes lie.
TEST(PostgresFiles, EverySaveIsCompressedTheQuickWay) {
    const ScratchDatabase database(Dialect::Postgres);
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT});
    Sql sql = database.Connect();
    if (sql.Number("SELECT COUNT(*) FROM pg_settings WHERE name = 'default_toast_compression' AND "
                   "'lz4' = ANY(enumvals)") == 0) {
        GTEST_SKIP() << "This PostgreSQL has no quick compression";
    }
    constexpr int kPlayers = 32;
    for (int i = 0; i < kPlayers; ++i) {
        Client client(server.Port(), fmt::format("player {}", i));
        ASSERT_TRUE(client.Upload(fmt::format("{:0>60000}", i)));
    }
    EXPECT_THAT(sql.Texts("SELECT COALESCE(pg_column_compression(content), 'none') FROM file_contents"),
                testing::AllOf(testing::SizeIs(kPlayers), testing::Each("lz4")));
}

// A save of 1 MiB whose bytes follow from where they are, by `step`, and from `offset`.
std::string PatternedSave(int step, int offset) {
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * step + offset);
    return bytes;
}

// Each client uploads its saves of rounds 0 to `rounds - 1` in turn, all clients at once. Counts those that had every
// upload taken.
int UploadInRounds(std::vector<Client>& clients, int rounds, const std::function<std::string(int, int)>& save) {
    return CountInParallel(static_cast<int>(clients.size()), [&](int i) {
        for (int round = 0; round < rounds; ++round) {
            if (!clients[i].Upload(save(i, round))) return false;
        }
        return true;
    });
}

// SQLite commits to its write-ahead log and copies that into the file beside the writer. Uploads that never pause
// leave the copy no moment to reach the log's end by itself; the log must still start afresh now and then rather
// than grow with all that passes through it.
TEST(SqliteFiles, UploadsWithoutAPauseKeepTheLogShortAndEverySaveWhole) {
    constexpr int kClients = 8;
    constexpr int kRounds = 12;
    const auto save = [](int client, int round) { return PatternedSave(31, client * 7 + round); };
    const ScratchDatabase database(Dialect::Sqlite);
    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT});
    std::vector<Client> clients;
    for (int i = 0; i < kClients; ++i) clients.emplace_back(server.Port(), fmt::format("uploader {}", i));

    ASSERT_EQ(UploadInRounds(clients, kRounds, save), kClients);
    // 96 MiB went through it. It starts afresh after 64 MiB, and one more commit's writes may have gone beyond that.
    EXPECT_LT(std::filesystem::file_size(database.Target() + "-wal"), 80 << 20);
    for (int i = 0; i < kClients; ++i) EXPECT_TRUE(clients[i].Download() == save(i, kRounds - 1)) << i;
}

// Each write that shares a commit with others can be undone alone, and keeps what it changes as it was in a journal
// of its own until the commit. Saves that replace one another in parallel change many pages that were there before:
// the writer keeps that journal in memory, not in temporary files, and every save stays whole.
TEST(SqliteFiles, ReplacedSavesNeedNoTemporaryFileOfTheWriter) {
    constexpr int kClients = 8;
    constexpr int kRounds = 4;
    const auto save = [](int client, int round) { return PatternedSave(13, client * 5 + round); };
    const ScratchDatabase database(Dialect::Sqlite);
    const std::filesystem::path temporary = std::filesystem::path(database.Target()).parent_path() / "temporary";
    std::filesystem::create_directory(temporary);
    // The folder for temporary files is one for the whole process.
    database.Connect().Run(fmt::format("PRAGMA temp_store_directory = '{}'", temporary.string()));
    const std::shared_ptr<void> restore(nullptr,
                                        [&](void*) { database.Connect().Run("PRAGMA temp_store_directory = ''"); });
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const std::shared_ptr<void> closeWatch(nullptr, [&](void*) { close(watch); });
    ASSERT_GE(inotify_add_watch(watch, temporary.c_str(), IN_CREATE), 0);

    Server server({.database = database.Target(), .contentFolder = SERVER_RIG_CONTENT});
    std::vector<Client> clients;
    for (int i = 0; i < kClients; ++i) clients.emplace_back(server.Port(), fmt::format("replacer {}", i));
    ASSERT_EQ(UploadInRounds(clients, kRounds, save), kClients);

    for (int i = 0; i < kClients; ++i) EXPECT_TRUE(clients[i].Download() == save(i, kRounds - 1)) << i;
    alignas(inotify_event) char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "a temporary file was made";
}

}  // namespace
}  // namespace mg::server
