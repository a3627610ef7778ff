#include "server/storage/SqliteDatabase.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <utility>

#include "server/Log.h"

namespace mg::server {
namespace {

constexpr int kReaders = 8;
// Room for the pages that a batch of uploads writes, so that none goes to the journal twice; in kibibytes.
constexpr int kWriterCache = 32 << 10;
constexpr int kJournalAttempts = 20;
constexpr std::chrono::milliseconds kJournalPause{10};
// The log is copied back into the file once it holds this many pages that are not yet there, as SQLite would do after
// a commit: 16 MiB of a new file's pages. A page written again and again within that is copied once.
constexpr int kCopyPages = 1024;
// Beyond this length of the log the writer copies what is left itself, so that the log starts afresh. The copier
// cannot bring that about alone while commits keep coming: each one lengthens the log again before the copy is through.
constexpr int kLongLogPages = 4096;

// When two processes switch a new file over at the same moment, SQLite turns one away without waiting.
void UseWriteAheadLog(Sql& sql) {
    for (int attempt = 1;; ++attempt) {
        try {
            if (sql.Text("PRAGMA journal_mode = WAL") == "wal") return;
            throw std::runtime_error("The database must be a file on disk");
        } catch (const DatabaseError&) {
            if (attempt == kJournalAttempts) throw;
            std::this_thread::sleep_for(kJournalPause);
        }
    }
}

std::unique_ptr<Sql> Connect(const std::string& file) {
    auto sql = std::make_unique<Sql>(Dialect::Sqlite, file);
    sql->Text("PRAGMA busy_timeout = 10000");
    // A save fills a few large pages rather than many small ones. Only a new file takes it.
    sql->Run("PRAGMA page_size = 16384");
    UseWriteAheadLog(*sql);
    sql->Run("PRAGMA synchronous = FULL");
    sql->Run("PRAGMA foreign_keys = ON");
    // Some builds zero every freed page, which doubled what replacing a save wrote. This still clears what is freed
    // within pages that are written anyway.
    sql->Text("PRAGMA secure_delete = FAST");
    return sql;
}

std::unique_ptr<Sql> ConnectWriter(const std::string& file) {
    auto sql = Connect(file);
    sql->Run(fmt::format("PRAGMA cache_size = -{}", kWriterCache));
    // Its commits are made durable apart, after it has gone on to the next.
    sql->Run("PRAGMA synchronous = NORMAL");
    // Each write of a batch has a savepoint of its own, whose journal keeps every page that the write changes as it was
    // before: an upload's free pages, indexes and counts. Kept in a temporary file, that journal took twice the log's
    // bytes, and more of the writer's time than the log.
    sql->Run("PRAGMA temp_store = MEMORY");
    return sql;
}

// Syncs the log's bytes, and also the folder's entry for the log when the log is a file it has not seen before. A log
// that is gone was copied into the file, and synced there, by the last connection that closed.
class LogFileSync {
public:
    void operator()(const std::string& logFile) {
        const int log = open(logFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (log < 0 && errno == ENOENT) return;
        if (log < 0) Fail("open", logFile, errno);
        struct stat status {};
        const bool isSynced = fstat(log, &status) == 0 && fdatasync(log) == 0;
        const int error = errno;
        close(log);
        if (!isSynced) Fail("sync", logFile, error);
        {
            const std::lock_guard lock(m_Mutex);
            if (status.st_ino == m_SeenLog) return;
        }
        std::filesystem::path folder = std::filesystem::path(logFile).parent_path();
        if (folder.empty()) folder = ".";
        const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool isEntrySynced = entries >= 0 && fsync(entries) == 0;
        const int entryError = errno;
        if (entries >= 0) close(entries);
        if (!isEntrySynced) Fail("sync", folder.string(), entryError);
        const std::lock_guard lock(m_Mutex);
        m_SeenLog = status.st_ino;
    }

private:
    [[noreturn]] static void Fail(std::string_view what, const std::string& file, int error) {
        throw DatabaseError(fmt::format("Cannot {} {}: {}", what, file, std::strerror(error)));
    }

    std::mutex m_Mutex;
    ino_t m_SeenLog = 0;
};

// Returns why the work failed, if it did. A failure of the database itself ends the whole transaction.
std::exception_ptr RunAlone(Sql& sql, const Database::Work& work) {
    std::exception_ptr failure;
    sql.Run("SAVEPOINT job");
    try {
        work(sql);
    } catch (const DatabaseError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
        sql.Run("ROLLBACK TO job");
    }
    sql.Run("RELEASE job");
    return failure;
}

}  // namespace

struct SqliteDatabase::Job {
    const Work& work;
    // Answered only once its commit has reached the disk.
    bool isDurable;
    std::exception_ptr failure;
    bool isDone = false;
    // Given to one of a batch's writes that wait for the disk: those of the batch it is to make durable, and the number
    // of their commit.
    std::vector<Job*> toSync;
    std::uint64_t commit = 0;
    std::condition_variable wake;
};

SqliteDatabase::SqliteDatabase(const std::string& file, SyncLog syncLog)
    : m_File(file),
      m_SyncLog(syncLog ? std::move(syncLog)
                        : SyncLog([sync = std::make_shared<LogFileSync>()](const std::string& log) { (*sync)(log); })),
      m_Readers(kReaders, [file] { return Connect(file); }),
      m_Writer(1,
               [this] {
                   auto sql = ConnectWriter(m_File);
                   sql->WatchLog([this](int pages) { Committed(pages); });
                   const std::lock_guard lock(m_LogMutex);
                   m_LogFile = sql->LogFile();
                   return sql;
               }),
      m_Copier([this] { CopyLogUntilStopped(); }),
      m_Committer([this] { WriteUntilStopped(); }) {}

SqliteDatabase::~SqliteDatabase() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
    }
    m_WorkArrived.notify_one();
    m_Committer.join();
    {
        const std::lock_guard lock(m_LogMutex);
        m_IsLogStopping = true;
    }
    m_LogGrew.notify_one();
    m_Copier.join();
}

void SqliteDatabase::Read(const Work& work) { m_Readers.Use(work); }

void SqliteDatabase::Write(const Work& work) { Write(work, true); }

void SqliteDatabase::WriteBeforeDurable(const Work& work) { Write(work, false); }

void SqliteDatabase::WriteOneBeforeDurable(const Work& work) { Write(work, false); }

void SqliteDatabase::Write(const Work& work, bool isDurable) {
    Job job{work, isDurable};
    std::unique_lock lock(m_Mutex);
    m_Waiting.push_back(&job);
    m_WorkArrived.notify_one();
    job.wake.wait(lock, [&] { return job.isDone || !job.toSync.empty(); });
    if (!job.toSync.empty()) {
        const std::vector<Job*> batch = std::exchange(job.toSync, {});
        const std::uint64_t commit = job.commit;
        lock.unlock();
        // The writer goes on with the next batch meanwhile.
        MakeDurable(batch, commit);
        lock.lock();
        for (Job* done : batch) {
            done->isDone = true;
            done->wake.notify_one();
        }
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

// Commits for everybody who has been waiting, again and again, so that no batch waits for a thread to wake before it
// is taken.
void SqliteDatabase::WriteUntilStopped() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_WorkArrived.wait(lock, [&] { return m_IsStopping || !m_Waiting.empty(); });
        if (m_Waiting.empty()) return;
        const std::vector<Job*> batch = std::exchange(m_Waiting, {});
        lock.unlock();
        Commit(batch);
        lock.lock();
        const std::uint64_t commit = ++m_Commits;
        // Those that need not wait for the disk are answered now, and are gone from here on. One of the others makes
        // the batch durable on its own thread.
        std::vector<Job*> durable;
        for (Job* taken : batch) {
            if (taken->isDurable) {
                durable.push_back(taken);
            } else {
                taken->isDone = true;
                taken->wake.notify_one();
            }
        }
        if (!durable.empty()) {
            Job& syncer = *durable.front();
            syncer.commit = commit;
            syncer.toSync = std::move(durable);
            syncer.wake.notify_one();
        }
    }
}

// One sync of the log at a time. A sync that begins after a batch's commit makes that batch durable too, so the
// batches that commit while one is under way share the next, rather than each waiting for a sync of its own beside it.
void SqliteDatabase::MakeDurable(const std::vector<Job*>& batch, std::uint64_t commit) {
    const std::lock_guard syncing(m_SyncMutex);
    if (m_SyncedCommits >= commit) return;
    std::uint64_t committed = 0;
    {
        const std::lock_guard lock(m_Mutex);
        committed = m_Commits;
    }
    std::string logFile;
    {
        const std::lock_guard lock(m_LogMutex);
        logFile = m_LogFile;
    }
    try {
        // Without a writer's connection, nothing was committed.
        if (!logFile.empty()) m_SyncLog(logFile);
        m_SyncedCommits = committed;
    } catch (...) {
        // Whether they reached the disk is not known.
        for (Job* job : batch) {
            if (!job->failure) job->failure = std::current_exception();
        }
    }
}

void SqliteDatabase::Commit(const std::vector<Job*>& batch) {
    try {
        m_Writer.Use([&](Sql& sql) {
            bool isLogLong = false;
            {
                const std::lock_guard lock(m_LogMutex);
                isLogLong = m_LogPages >= kLongLogPages;
            }
            // Nothing is written meanwhile, so this copy reaches the log's end, unless a reader still needs some of
            // it. Most of the log has been copied already.
            if (isLogLong) {
                const std::lock_guard copying(m_CopyMutex);
                CopyLog(sql);
            }
            sql.Run("BEGIN IMMEDIATE");
            for (Job* job : batch) job->failure = RunAlone(sql, job->work);
            sql.Run("COMMIT");
        });
    } catch (...) {
        // The pool has closed the connection, which rolled everything back.
        for (Job* job : batch) job->failure = std::current_exception();
    }
}

void SqliteDatabase::Committed(int logPages) {
    const std::lock_guard lock(m_LogMutex);
    if (logPages < m_LogPages) {
        ++m_LogRound;
        m_CopiedPages = 0;
    }
    m_LogPages = logPages;
    if (m_LogPages - m_CopiedPages >= kCopyPages) m_LogGrew.notify_one();
}

void SqliteDatabase::CopyLog(Sql& sql) {
    int round = 0;
    {
        const std::lock_guard lock(m_LogMutex);
        round = m_LogRound;
    }
    // Waits for no reader and no writer; another process's copy under way makes it copy nothing, and say -1.
    const int copied = sql.Rows(3, "PRAGMA wal_checkpoint(PASSIVE)").at(0)[2].Int();
    const std::lock_guard lock(m_LogMutex);
    if (round == m_LogRound) m_CopiedPages = std::max(m_CopiedPages, copied);
}

void SqliteDatabase::CopyLogUntilStopped() {
    std::unique_ptr<Sql> sql;
    int seenPages = 0;
    int seenRound = 0;
    std::unique_lock lock(m_LogMutex);
    for (;;) {
        // A copy that a reader held back is tried again only after the next commit.
        m_LogGrew.wait(lock, [&] {
            const bool isNew = m_LogPages != seenPages || m_LogRound != seenRound;
            return m_IsLogStopping || (isNew && m_LogPages - m_CopiedPages >= kCopyPages);
        });
        if (m_IsLogStopping) return;
        seenPages = m_LogPages;
        seenRound = m_LogRound;
        lock.unlock();
        try {
            if (!sql) sql = Connect(m_File);
            const std::lock_guard copying(m_CopyMutex);
            CopyLog(*sql);
        } catch (const std::exception& error) {
            sql.reset();
            LogFailure(fmt::format("Cannot copy the database's log into its file: {}", error.what()));
        }
        lock.lock();
    }
}

}  // namespace mg::server
