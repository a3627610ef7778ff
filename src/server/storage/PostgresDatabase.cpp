#include "server/storage/PostgresDatabase.h"

#include <fmt/format.h>

namespace mg::server {
namespace {

// Without these, a database that has silently gone would hold a request for many minutes.
std::string WithTimeouts(std::string address) {
    for (const std::string_view option : {"connect_timeout=3", "tcp_user_timeout=10000"}) {
        if (address.find(option.substr(0, option.find('='))) != std::string::npos) continue;
        address += fmt::format("{}{}", address.find('?') == std::string::npos ? '?' : '&', option);
    }
    return address;
}

std::unique_ptr<Sql> Connect(const std::string& address) {
    auto sql = std::make_unique<Sql>(Dialect::Postgres, address);
    sql->Run("SET client_min_messages = error");
    sql->Run("SET lock_timeout = '10s'");
    sql->Run("SET bytea_output = hex");
    return sql;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& address, int connections)
    : m_Pool(connections, [address = WithTimeouts(address)] { return Connect(address); }) {}

void PostgresDatabase::Read(const Work& work) { UseAgainAfterBreak(work); }

// Outside a transaction, a statement is one of its own: that saves the round trips to begin and to commit it.
void PostgresDatabase::WriteOne(const Work& work) { UseAgainAfterBreak(work); }

void PostgresDatabase::WriteOneOnce(const Work& work) {
    struct Closed : DatabaseError {
        using DatabaseError::DatabaseError;
    };
    const auto checked = [&](Sql& sql) {
        // An idle connection that the database has closed is the one failure known to come before the statement.
        if (!sql.IsStillOpen()) throw Closed("The database has closed the connection");
        work(sql);
    };
    try {
        m_Pool.Use(checked);
    } catch (const Closed&) {
        m_Pool.Use(checked);
    }
}

void PostgresDatabase::UseAgainAfterBreak(const Work& work) {
    try {
        m_Pool.Use(work);
    } catch (const DatabaseError&) {
        // A connection that broke while it was idle shows it only now.
        m_Pool.Use(work);
    }
}

void PostgresDatabase::Write(const Work& work) {
    bool mayHaveCommitted = false;
    const auto transaction = [&](Sql& sql) {
        sql.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
        try {
            work(sql);
        } catch (...) {
            sql.Run("ROLLBACK");
            throw;
        }
        mayHaveCommitted = true;
        sql.Run("COMMIT");
    };
    try {
        m_Pool.Use(transaction);
    } catch (const DatabaseError&) {
        if (mayHaveCommitted) throw;
        m_Pool.Use(transaction);
    }
}

}  // namespace mg::server
