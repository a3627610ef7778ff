#pragma once

// The two transfers of the cloud save. They need no session: the address itself is the permission.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/Clock.h"
#include "server/storage/Database.h"

namespace mg::server {

inline constexpr std::string_view kFilesPath = "/files/";

// A download is held in memory until its client has taken it, which a slow or idle client may put off until the
// request times out. These bound what all downloads hold at once, and how many one account has under way.
class DownloadLimits {
public:
    DownloadLimits(std::size_t maxBytes, int maxOfPlayer) : m_MaxBytes(maxBytes), m_MaxOfPlayer(maxOfPlayer) {}

    // Counts the download until the result is let go. Throws Refusal when it would go beyond either bound.
    std::shared_ptr<const void> Reserve(const std::string& playerId, std::size_t bytes);

private:
    void Release(const std::string& playerId, std::size_t bytes);

    const std::size_t m_MaxBytes;
    const int m_MaxOfPlayer;
    std::mutex m_Mutex;
    std::size_t m_Bytes = 0;
    std::map<std::string, int, std::less<>> m_OfPlayer;
};

struct Download {
    std::string bytes;
    // Keeps the download counted.
    std::shared_ptr<const void> reservation;
};

// Both refuse an address that is unknown, expired or meant for the other direction.
Download DownloadFile(Database& database, DownloadLimits& limits, std::string_view address, UtcTime now);
void UploadFile(Database& database, std::string_view address, std::string_view bytes, UtcTime now);

}  // namespace mg::server
