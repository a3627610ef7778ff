#include "server/storage/SqliteDatabase.h"

#include <fmt/format.h>

#include <exception>
#include <thread>
#include <utility>

namespace mg::server {
namespace {

constexpr int kReaders = 8;
// Room for the pages that a batch of uploads writes, so that none goes to the journal twice; in kibibytes.
constexpr int kWriterCache = 32 << 10;
constexpr int kJournalAttempts = 20;
constexpr std::chrono::milliseconds kJournalPause{10};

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
    return sql;
}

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
    std::exception_ptr failure;
    bool isDone = false;
    std::condition_variable wake;
};

SqliteDatabase::SqliteDatabase(const std::string& file)
    : m_Readers(kReaders, [file] { return Connect(file); }), m_Writer(1, [file] { return ConnectWriter(file); }) {}

void SqliteDatabase::Read(const Work& work) { m_Readers.Use(work); }

void SqliteDatabase::Write(const Work& work) {
    Job job{work};
    std::unique_lock lock(m_Mutex);
    m_Waiting.push_back(&job);
    job.wake.wait(lock, [&] { return job.isDone || !m_IsCommitting; });

    // Whoever finds the writer free commits for everybody who is waiting.
    if (!job.isDone) {
        m_IsCommitting = true;
        const std::vector<Job*> batch = std::exchange(m_Waiting, {});
        lock.unlock();
        Commit(batch);
        lock.lock();
        m_IsCommitting = false;
        if (!m_Waiting.empty()) m_Waiting.front()->wake.notify_one();
        for (Job* done : batch) {
            done->isDone = true;
            done->wake.notify_one();
        }
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

void SqliteDatabase::Commit(const std::vector<Job*>& batch) {
    try {
        m_Writer.Use([&](Sql& sql) {
            sql.Run("BEGIN IMMEDIATE");
            for (Job* job : batch) job->failure = RunAlone(sql, job->work);
            sql.Run("COMMIT");
        });
    } catch (...) {
        // The pool has closed the connection, which rolled everything back.
        for (Job* job : batch) job->failure = std::current_exception();
    }
}

}  // namespace mg::server
