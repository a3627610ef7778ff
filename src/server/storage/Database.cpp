/*
 * Chooses the storage by the target's prefix; whatever is not a PostgreSQL address is taken as a
 * SQLite file, for which `connections` has no effect. Migration runs as one write before the
 * caller gets the database, so a failed one yields none.
 */
#include "server/storage/Database.h"

#include "server/storage/PostgresDatabase.h"
#include "server/storage/Schema.h"
#include "server/storage/SqliteDatabase.h"

namespace mg::server {

std::unique_ptr<Database> OpenDatabase(const std::string& target, int connections) {
    std::unique_ptr<Database> database;
    if (target.starts_with("postgresql://") || target.starts_with("postgres://")) {
        database = std::make_unique<PostgresDatabase>(target, connections);
    } else {
        database = std::make_unique<SqliteDatabase>(target);
    }
    database->Write([](Sql& sql) { Migrate(sql); });
    return database;
}

}  // namespace mg::server
