#pragma once

// The two transfers of the cloud save. They need no session: the address itself is the permission.

#include <string>
#include <string_view>

#include "server/Clock.h"
#include "server/storage/Database.h"

namespace mg::server {

inline constexpr std::string_view kFilesPath = "/files/";

// Both refuse an address that is unknown, expired or meant for the other direction.
std::string DownloadFile(Database& database, std::string_view address, UtcTime now);
void UploadFile(Database& database, std::string_view address, std::string_view bytes, UtcTime now);

}  // namespace mg::server
