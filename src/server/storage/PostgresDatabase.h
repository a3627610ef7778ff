#pragma once

// Storage on PostgreSQL, which several server processes may share. Writers keep out of each other's way by locking
// the rows they work on.

#include <string>

#include "server/storage/ConnectionPool.h"
#include "server/storage/Database.h"

namespace mg::server {

class PostgresDatabase : public Database {
public:
    PostgresDatabase(const std::string& address, int connections);

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    void WriteOne(const Work& work) override;
    void WriteOneOnce(const Work& work) override;
    bool HasStatementTransactions() const override { return true; }

private:
    void UseAgainAfterBreak(const Work& work);

    ConnectionPool m_Pool;
};

}  // namespace mg::server
