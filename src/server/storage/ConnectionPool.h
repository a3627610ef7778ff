#pragma once

// Lends a bounded number of connections, opened as they are needed, to the callers in their order of arrival.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/storage/Database.h"

namespace mg::server {

class ConnectionPool {
public:
    using Connect = std::function<std::unique_ptr<Sql>()>;

    ConnectionPool(int size, Connect connect) : m_Connect(std::move(connect)), m_Free(size) {}

    // A DatabaseError closes the connection and all idle ones, since whatever broke one has likely broken them all.
    void Use(const Database::Work& work);

private:
    // Waits for a turn. Gives no connection when a new one is to be opened.
    std::unique_ptr<Sql> Take();
    void GiveBack(std::unique_ptr<Sql> sql);

    Connect m_Connect;
    std::mutex m_Mutex;
    int m_Free;
    std::vector<std::unique_ptr<Sql>> m_Idle;
    std::deque<std::condition_variable*> m_Queue;
};

}  // namespace mg::server
