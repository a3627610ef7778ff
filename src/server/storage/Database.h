#pragma once

// The server's storage, shared by all its threads. Both operations throw DatabaseError while the database is away,
// and work again once it is back.

#include <functional>
#include <memory>
#include <string>

#include "server/storage/Sql.h"

namespace mg::server {

class Database {
public:
    // May be run a second time after a lost connection, and on another thread than the caller's.
    using Work = std::function<void(Sql&)>;

    virtual ~Database() = default;

    // Queries that change nothing and wait for no writer.
    virtual void Read(const Work& work) = 0;
    // All or nothing: durable when this returns, and undone when the work throws.
    virtual void Write(const Work& work) = 0;
    // The same for work that runs one statement, which is then a transaction of its own. The statement must be one
    // that may be carried out twice, since it is sent again after a lost connection.
    virtual void WriteOne(const Work& work) { Write(work); }
    // The same, but not sent again after a lost connection, for a statement that must not be carried out twice.
    virtual void WriteOneOnce(const Work& work) { Write(work); }
    // The same as Write, for a step that a later write makes durable with its own commit: it may return once it is
    // committed, before that commit has reached the disk. A crash of the machine in that moment may take it back, and
    // with it nothing that was answered after it.
    virtual void WriteBeforeDurable(const Work& work) { Write(work); }
    // The same as WriteOne, and likewise.
    virtual void WriteOneBeforeDurable(const Work& work) { WriteOne(work); }
    // Whether a statement outside Write is a transaction of its own, without the round trips to begin and commit.
    virtual bool HasStatementTransactions() const { return false; }
};

// Opens a SQLite file or a "postgresql://" address, and brings its tables up to date. A PostgreSQL database is
// given up to `connections` at once.
std::unique_ptr<Database> OpenDatabase(const std::string& target, int connections);

}  // namespace mg::server
