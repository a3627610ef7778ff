/*
 * Hands out turns, and a connection with each turn. Use takes a turn, opens a connection outside
 * the lock if no idle one came with it, runs the work and gives both back on every path. m_Free
 * counts the turns that can be taken and m_Open the connections held, idle or lent. Turns given up
 * after a refusal are set aside in m_GivenUp until a later Take restores them.
 */
#include "server/storage/ConnectionPool.h"

#include <fmt/format.h>

#include <utility>

#include "server/Log.h"

namespace mg::server {

void ConnectionPool::Use(const Database::Work& work) {
    std::unique_ptr<Sql> sql = Take();
    try {
        while (!sql) {
            try {
                sql = m_Connect();
                const std::lock_guard lock(m_Mutex);
                ++m_Open;
            } catch (const DatabaseFull&) {
                // The refused turn stays out of m_Free, so the next Take waits for a connection in
                // use to come back. With none open nothing would come back, hence the throw.
                if (!GiveUpTurn()) throw;
                sql = Take();
            }
        }
        work(*sql);
    } catch (const DatabaseError&) {
        const bool wasOpen = sql != nullptr;
        GiveBack(nullptr, wasOpen);
        throw;
    } catch (...) {
        GiveBack(std::move(sql));
        throw;
    }
    GiveBack(std::move(sql));
}

std::unique_ptr<Sql> ConnectionPool::Take() {
    std::unique_lock lock(m_Mutex);
    // Checked only as a caller arrives; each further refusal restarts the pause.
    if (m_GivenUp > 0 && std::chrono::steady_clock::now() - m_GivenUpAt >= kPauseAfterRefusal) {
        m_Free += std::exchange(m_GivenUp, 0);
        if (!m_Queue.empty()) m_Queue.front()->notify_one();
    }
    std::condition_variable turn;
    m_Queue.push_back(&turn);
    turn.wait(lock, [&] { return m_Free > 0 && m_Queue.front() == &turn; });
    m_Queue.pop_front();
    // Two turns freed in quick succession may both have signalled the same front waiter, so it
    // passes the second on.
    if (--m_Free > 0 && !m_Queue.empty()) m_Queue.front()->notify_one();

    if (m_Idle.empty()) return nullptr;
    std::unique_ptr<Sql> sql = std::move(m_Idle.back());
    m_Idle.pop_back();
    return sql;
}

void ConnectionPool::GiveBack(std::unique_ptr<Sql> sql, bool wasOpen) {
    std::vector<std::unique_ptr<Sql>> suspect;  // closed after the lock is released
    const std::lock_guard lock(m_Mutex);
    if (sql) {
        m_Idle.push_back(std::move(sql));
    } else {
        suspect.swap(m_Idle);
        // With three idle connections and a broken one, m_Open drops by four; if connecting itself
        // failed, by three.
        m_Open -= static_cast<int>(suspect.size()) + (wasOpen ? 1 : 0);
    }
    ++m_Free;
    if (!m_Queue.empty()) m_Queue.front()->notify_one();
}

bool ConnectionPool::GiveUpTurn() {
    int open = 0;
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Open == 0) return false;
        m_GivenUpAt = std::chrono::steady_clock::now();
        if (m_GivenUp++ > 0) return true;
        open = m_Open;
    }
    LogFailure(fmt::format("Making do with {} database connections for now: the database takes no more", open));
    return true;
}

}  // namespace mg::server
