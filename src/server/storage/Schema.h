#pragma once

// The tables, as a list of migrations. A database remembers how many of them it has had.

#include "server/storage/Sql.h"

namespace mg::server {

// Applies the missing migrations, inside the caller's transaction. Refuses a database made by a newer server.
void Migrate(Sql& sql);

}  // namespace mg::server
