#include "server/storage/ConnectionPool.h"

namespace mg::server {

void ConnectionPool::Use(const Database::Work& work) {
    std::unique_ptr<Sql> sql = Take();
    try {
        if (!sql) sql = m_Connect();
        work(*sql);
    } catch (const DatabaseError&) {
        GiveBack(nullptr);
        throw;
    } catch (...) {
        GiveBack(std::move(sql));
        throw;
    }
    GiveBack(std::move(sql));
}

std::unique_ptr<Sql> ConnectionPool::Take() {
    std::unique_lock lock(m_Mutex);
    std::condition_variable turn;
    m_Queue.push_back(&turn);
    turn.wait(lock, [&] { return m_Free > 0 && m_Queue.front() == &turn; });
    m_Queue.pop_front();
    if (--m_Free > 0 && !m_Queue.empty()) m_Queue.front()->notify_one();

    if (m_Idle.empty()) return nullptr;
    std::unique_ptr<Sql> sql = std::move(m_Idle.back());
    m_Idle.pop_back();
    return sql;
}

void ConnectionPool::GiveBack(std::unique_ptr<Sql> sql) {
    std::vector<std::unique_ptr<Sql>> suspect;  // closed after the lock is released
    const std::lock_guard lock(m_Mutex);
    if (sql) {
        m_Idle.push_back(std::move(sql));
    } else {
        suspect.swap(m_Idle);
    }
    ++m_Free;
    if (!m_Queue.empty()) m_Queue.front()->notify_one();
}

}  // namespace mg::server
