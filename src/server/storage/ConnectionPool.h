#pragma once

// Lends a bounded number of connections, opened as they are needed, to the callers in their order of arrival. When
// the database takes no more connections, the pool makes do with those it holds for a while, then tries again.

#include <chrono>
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
    using Instant = std::chrono::steady_clock::time_point;

    ConnectionPool(int size, Connect connect) : m_Connect(std::move(connect)), m_Free(size) {}

    // A DatabaseError closes the connection and all idle ones, since whatever broke one has likely broken them all.
    void Use(const Database::Work& work);

    // How long the pool makes do with fewer connections after the database has refused one.
    static constexpr std::chrono::seconds kPauseAfterRefusal{30};

private:
    // Waits for a turn. Gives no connection when a new one is to be opened.
    std::unique_ptr<Sql> Take();
    // With no connection after an error: whether one had been opened for the turn.
    void GiveBack(std::unique_ptr<Sql> sql, bool wasOpen = true);
    // Gives up a turn for which the database refused a connection, until the pause is over. False when no connection
    // is open that the caller could wait for.
    bool GiveUpTurn();

    Connect m_Connect;
    std::mutex m_Mutex;
    int m_Free;
    int m_Open = 0;
    int m_GivenUp = 0;
    Instant m_GivenUpAt;
    std::vector<std::unique_ptr<Sql>> m_Idle;
    std::deque<std::condition_variable*> m_Queue;
};

}  // namespace mg::server
