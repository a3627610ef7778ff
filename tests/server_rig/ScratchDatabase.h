#pragma once

// An empty database that is thrown away afterwards: a SQLite file, or a PostgreSQL server of its own that listens
// only on a socket in its folder.

#include <optional>
#include <string>
#include <vector>

#include "server/storage/Sql.h"
#include "server_rig/ChildProcess.h"
#include "support/TempFolder.h"

namespace mg::server {

class ScratchDatabase {
public:
    // PostgreSQL takes at most `maxConnections` at once; 0 leaves its own default. It starts with `settings`, each
    // such as "max_wal_size=4GB".
    explicit ScratchDatabase(Dialect dialect, int maxConnections = 0, std::vector<std::string> settings = {});

    // What goes after --db.
    std::string Target() const;
    // PostgreSQL only: a login that must give its password, and the address for it with the password, if one is given.
    void AddPasswordLogin(const std::string& user, const std::string& password) const;
    std::string Target(const std::string& user, const std::string& password) const;
    Sql Connect() const { return {m_Dialect, Target()}; }

    // PostgreSQL only. Crash ends it without a checkpoint, and Start returns when it takes connections.
    void Crash() { m_Postgres.reset(); }
    void Start();

private:
    Dialect m_Dialect;
    int m_MaxConnections;
    std::vector<std::string> m_Settings;
    TempFolder m_Folder;
    std::optional<ChildProcess> m_Postgres;
};

}  // namespace mg::server
