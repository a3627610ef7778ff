#pragma once

// Storage in one SQLite file. SQLite has one writer at a time, so the writes that gather while the writer is busy
// share the next commit; each can still fail, and be undone, on its own. A thread of its own commits one batch after
// the other.
//
// A commit writes to the log without waiting for the disk, and the writer goes on with the next batch while one of the
// batch's own threads syncs the log; the writes of a batch are answered once that sync is through. A reader may thus
// see a write a moment before its writer hears that it is durable. One sync runs at a time, and the batches that commit
// while it runs share the next. A write that a later one makes durable (WriteBeforeDurable) is answered as soon as it
// is committed, and a batch of only such writes syncs nothing.
//
// A thread of its own copies the log back into the file while the writer goes on, so that no commit waits for that
// copy and its sync. Only when the log has grown long does the writer, between two commits, copy the little that is
// left itself, so that the next commit starts the log afresh.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Database.h"

namespace mg::server {

class SqliteDatabase : public Database {
public:
    // Makes what the log file holds durable, or throws.
    using SyncLog = std::function<void(const std::string& logFile)>;

    explicit SqliteDatabase(const std::string& file, SyncLog syncLog = {});
    ~SqliteDatabase() override;

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    void WriteBeforeDurable(const Work& work) override;
    void WriteOneBeforeDurable(const Work& work) override;

private:
    struct Job;
    void Write(const Work& work, bool isDurable);
    void WriteUntilStopped();
    void Commit(const std::vector<Job*>& batch);
    void MakeDurable(const std::vector<Job*>& batch, std::uint64_t commit);
    // Called by the writer's connection after each of its commits.
    void Committed(int logPages);
    // Copies into the file what the log holds and no reader still needs from it.
    void CopyLog(Sql& sql);
    void CopyLogUntilStopped();

    const std::string m_File;
    SyncLog m_SyncLog;
    ConnectionPool m_Readers;
    ConnectionPool m_Writer;
    std::mutex m_Mutex;
    std::condition_variable m_WorkArrived;
    std::vector<Job*> m_Waiting;
    bool m_IsStopping = false;
    // Counts the writer's commits.
    std::uint64_t m_Commits = 0;

    std::mutex m_SyncMutex;
    // The commits that have reached the disk, counted from the first.
    std::uint64_t m_SyncedCommits = 0;

    // One copy of the log at a time in this process.
    std::mutex m_CopyMutex;
    std::mutex m_LogMutex;
    std::condition_variable m_LogGrew;
    int m_LogPages = 0;
    int m_CopiedPages = 0;
    // Counts the times the log has started afresh.
    int m_LogRound = 0;
    // As the writer's connection names it: a link to the file leads elsewhere.
    std::string m_LogFile;
    bool m_IsLogStopping = false;
    std::thread m_Copier;
    std::thread m_Committer;
};

}  // namespace mg::server
