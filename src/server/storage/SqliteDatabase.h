#pragma once

// Storage in one SQLite file. SQLite has one writer at a time, so the writes that gather while the disk is busy
// share the next commit; each can still fail, and be undone, on its own.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Database.h"

namespace mg::server {

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(const std::string& file);

    void Read(const Work& work) override;
    void Write(const Work& work) override;

private:
    struct Job;
    void Commit(const std::vector<Job*>& batch);

    ConnectionPool m_Readers;
    ConnectionPool m_Writer;
    std::mutex m_Mutex;
    std::vector<Job*> m_Waiting;
    bool m_IsCommitting = false;
};

}  // namespace mg::server
