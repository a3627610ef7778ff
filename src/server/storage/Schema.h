#pragma once

// The tables, as a list of migrations. A database remembers how many of them it has had.

#include "server/storage/Sql.h"

namespace mg::server {

// Applies the missing migrations, inside the caller's transaction. Refuses a database made by a newer server.
// `upTo` stops at an earlier version, for a test of what a later one does to the tables before it.
void Migrate(Sql& sql, int upTo = -1);

}  // namespace mg::server
