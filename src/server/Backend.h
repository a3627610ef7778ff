#pragma once

// The backend without its network: the database, the content and the clock, and how a handler is run on them.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/calls/Call.h"
#include "server/storage/Database.h"
#include "server/storage/Players.h"
#include "server/storage/Purchases.h"

namespace mg::server {

class Backend {
public:
    using Handler = std::function<void(Call&)>;
    // Finds the player for whom a handler runs, or throws.
    using FindPlayer = std::function<Player(Sql&, UtcTime now)>;

    Backend(const std::string& database, int databaseConnections, const std::filesystem::path& contentFolder,
            Clock clock);

    // With Access::Write this is one transaction, which also stores what the handler changed in the player.
    // Without `findPlayer` the handler runs for nobody. Without `isDurable` it may return before its commit has reached
    // the disk (Database::WriteBeforeDurable).
    void Run(Access access, const FindPlayer& findPlayer, const Handler& handler, bool isDurable = true);
    // A purchase for the owner of the session token, in one statement where the database can. Nothing when it
    // cannot, and then the purchase has changed nothing.
    std::optional<std::string> BuyInOneStatement(const std::string& tokenHash,
                                                 const std::function<Purchase(const Economy&)>& price);
    // Runs work of one statement as a transaction of its own, which is not sent again after a lost connection. False
    // where the database cannot, and then the work has not run.
    bool RunOneStatement(const std::function<void(Sql&, UtcTime now)>& work);
    void Sweep();

    Database& GetDatabase() { return *m_Database; }
    UtcTime Now() const { return m_Clock(); }

private:
    void SweepIfDue(UtcTime now);

    Economy m_Economy;
    std::unique_ptr<Database> m_Database;
    Clock m_Clock;
    std::atomic<UtcTime> m_LastSweep{};
};

}  // namespace mg::server
