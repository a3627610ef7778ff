// What a write on SQLite waits for: its commit, and then the sync of the log, while the next batch is written.

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "server/storage/SqliteDatabase.h"
#include "server_rig/ScratchDatabase.h"

namespace mg::server {
namespace {

using namespace std::chrono_literals;

// Holds every sync of the log until it is opened, and then lets it through or fails it.
class SyncGate {
public:
    SqliteDatabase::SyncLog Sync() {
        return [this](const std::string& logFile) {
            std::unique_lock lock(m_Mutex);
            m_Logs.push_back(logFile);
            m_Changed.notify_all();
            m_Changed.wait(lock, [&] { return m_IsOpen; });
            if (m_IsFailing) throw DatabaseError("The disk has gone");
        };
    }

    void Open(bool isFailing = false) {
        const std::lock_guard lock(m_Mutex);
        m_IsOpen = true;
        m_IsFailing = isFailing;
        m_Changed.notify_all();
    }
    void Close() {
        const std::lock_guard lock(m_Mutex);
        m_IsOpen = false;
    }
    void AwaitSyncs(std::size_t count) {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [&] { return m_Logs.size() >= count; });
    }
    std::vector<std::string> Logs() {
        const std::lock_guard lock(m_Mutex);
        return m_Logs;
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Logs;
    bool m_IsOpen = true;
    bool m_IsFailing = false;
};

class SqliteWrites : public testing::Test {
protected:
    SqliteWrites() {
        database.Write([](Sql& sql) { sql.Run("CREATE TABLE notes (n BIGINT)"); });
    }

    std::future<void> Note(int n) {
        return std::async(std::launch::async, [this, n] {
            database.Write([n](Sql& sql) { sql.Run("INSERT INTO notes VALUES (?)", {n}); });
        });
    }
    static bool IsAnswered(const std::future<void>& write) { return write.wait_for(0s) == std::future_status::ready; }
    // Until that many notes are committed, as another connection sees them.
    void AwaitNotes(int count) {
        Sql reader = scratch.Connect();
        while (reader.Number("SELECT count(*) FROM notes") < count) std::this_thread::yield();
    }

    ScratchDatabase scratch{Dialect::Sqlite};
    SyncGate syncs;
    SqliteDatabase database{scratch.Target(), syncs.Sync()};
};

TEST_F(SqliteWrites, AreAnsweredOnlyOnceTheLogIsSyncedWhileTheNextOnesCommit) {
    syncs.Close();
    std::future<void> first = Note(1);
    syncs.AwaitSyncs(2);
    // The first is committed and waits for its sync; the writer has gone on, and the second commits meanwhile.
    std::future<void> second = Note(2);
    AwaitNotes(2);
    EXPECT_FALSE(IsAnswered(first));
    EXPECT_FALSE(IsAnswered(second));

    // The sync under way began before the second's commit, so the second waits for one of its own after it.
    syncs.Open();
    first.get();
    second.get();
    EXPECT_EQ(syncs.Logs().size(), 3);
    EXPECT_THAT(syncs.Logs(), testing::Each(scratch.Target() + "-wal"));
    EXPECT_TRUE(std::filesystem::exists(scratch.Target() + "-wal"));
}

// Batches that commit while the log is being synced share the next sync, rather than each waiting for one of its own.
TEST_F(SqliteWrites, ThatCommitDuringASyncShareTheNext) {
    syncs.Close();
    std::future<void> first = Note(1);
    syncs.AwaitSyncs(2);
    std::vector<std::future<void>> later;
    for (int n = 2; n <= 5; ++n) {
        later.push_back(Note(n));
        // One at a time, so that each is a batch of its own.
        AwaitNotes(n);
    }
    for (const std::future<void>& write : later) EXPECT_FALSE(IsAnswered(write));

    syncs.Open();
    first.get();
    for (std::future<void>& write : later) write.get();
    EXPECT_EQ(syncs.Logs().size(), 3);
}

// Writes that gather while the writer is busy share a commit, and all of them wait for its sync, not only the one that
// committed for the others.
TEST_F(SqliteWrites, ThatShareACommitAllWaitForItsSync) {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int worked = 0;
    bool isWriterHeld = true;
    const auto mark = [&](int& count) {
        const std::lock_guard lock(mutex);
        ++count;
        changed.notify_all();
    };
    const auto await = [&](const int& count, int least) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return count >= least; });
    };
    const auto write = [&](bool holdsWriter) {
        return std::async(std::launch::async, [&, holdsWriter] {
            mark(started);
            database.Write([&, holdsWriter](Sql& sql) {
                sql.Run("INSERT INTO notes VALUES (1)");
                mark(worked);
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !holdsWriter || !isWriterHeld; });
            });
        });
    };

    syncs.Close();
    std::future<void> holder = write(true);
    await(worked, 1);
    std::vector<std::future<void>> others;
    for (int i = 0; i < 4; ++i) others.push_back(write(false));
    await(started, 5);
    {
        const std::lock_guard lock(mutex);
        isWriterHeld = false;
        changed.notify_all();
    }
    await(worked, 5);
    AwaitNotes(5);
    // The holder's commit waits for its sync, and the others' for the sync after it; none is answered yet.
    syncs.AwaitSyncs(2);
    EXPECT_FALSE(IsAnswered(holder));
    for (const std::future<void>& other : others) EXPECT_FALSE(IsAnswered(other));

    syncs.Open();
    holder.get();
    for (std::future<void>& other : others) other.get();
}

// A step that a later write makes durable is answered once it is committed, and a batch of only such steps syncs
// nothing; the later write's sync covers them, and that write is still answered only after it, and fails with it.
TEST_F(SqliteWrites, BeforeDurableAreAnsweredAtTheirCommitAndTheNextDurableOneSyncsThem) {
    const auto noteBeforeDurable = [this](int n, bool isOneStatement) {
        return std::async(std::launch::async, [this, n, isOneStatement] {
            const auto insert = [n](Sql& sql) { sql.Run("INSERT INTO notes VALUES (?)", {n}); };
            isOneStatement ? database.WriteOneBeforeDurable(insert) : database.WriteBeforeDurable(insert);
        });
    };
    // Were they held for a sync, they would not be answered at all while the syncs are closed.
    const auto answersSoon = [](std::future<void>& write) { return write.wait_for(10s) == std::future_status::ready; };
    std::future<void> first, second, third, durable;
    // Lets every write end before they are waited for at the end, also when the test fails.
    const std::shared_ptr<void> reopen(nullptr, [this](void*) { syncs.Open(); });

    syncs.Close();
    const std::size_t syncsBefore = syncs.Logs().size();
    first = noteBeforeDurable(1, true);
    ASSERT_TRUE(answersSoon(first));
    second = noteBeforeDurable(2, false);
    ASSERT_TRUE(answersSoon(second));
    EXPECT_EQ(syncs.Logs().size(), syncsBefore);

    durable = Note(3);
    syncs.AwaitSyncs(syncsBefore + 1);
    // One that comes while the durable one waits for its sync is committed and answered all the same.
    third = noteBeforeDurable(4, true);
    ASSERT_TRUE(answersSoon(third));
    EXPECT_FALSE(IsAnswered(durable));
    EXPECT_EQ(scratch.Connect().Number("SELECT count(*) FROM notes"), 4);

    syncs.Open(true);
    EXPECT_THROW(durable.get(), DatabaseError);
    for (std::future<void>* write : {&first, &second, &third}) EXPECT_NO_THROW(write->get());
}

// The log lies beside the file itself, not beside a link to it.
TEST_F(SqliteWrites, SyncTheLogOfTheFileThatALinkLeadsTo) {
    const std::filesystem::path link = std::filesystem::path(scratch.Target()).parent_path() / "link.db";
    std::filesystem::create_symlink(scratch.Target(), link);
    SyncGate linkedSyncs;
    SqliteDatabase linked(link, linkedSyncs.Sync());
    linked.Write([](Sql& sql) { sql.Run("INSERT INTO notes VALUES (1)"); });
    EXPECT_THAT(linkedSyncs.Logs(), testing::ElementsAre(scratch.Target() + "-wal"));
}

TEST_F(SqliteWrites, FailWhenTheLogCannotBeSynced) {
    syncs.Open(true);
    EXPECT_THROW(Note(1).get(), DatabaseError);
    syncs.Open();
    EXPECT_NO_THROW(Note(2).get());
}

}  // namespace
}  // namespace mg::server
