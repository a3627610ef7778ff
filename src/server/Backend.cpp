/*
 * Runs the server's work against the database, with one reading of the clock for each call. Run
 * loads a player, lets a handler change it and stores the result, while the two one-statement
 * paths are for databases that support them and report back when they do not apply. All three
 * first give the periodic sweep a chance to run.
 */
#include "server/Backend.h"

#include "server/storage/Outcomes.h"

namespace mg::server {
namespace {

constexpr std::chrono::minutes kSweepInterval{1};

}  // namespace

Backend::Backend(const std::string& database, int databaseConnections, const std::filesystem::path& contentFolder,
                 Clock clock)
    : m_Economy(LoadEconomy(contentFolder)),
      m_Database(OpenDatabase(database, databaseConnections)),
      m_Clock(std::move(clock)) {}

void Backend::Run(Access access, const FindPlayer& findPlayer, const Handler& handler, bool isDurable) {
    const UtcTime now = Now();
    SweepIfDue(now);
    const auto work = [&](Sql& sql) {
        // Without findPlayer the handler starts from a default Player. The copy in `before` shows
        // afterwards whether anything changed, and an unchanged player is not written.
        const Player before = findPlayer ? findPlayer(sql, now) : Player{};
        Call call{sql, m_Economy, now, before};
        handler(call);
        if (call.player != before) StorePlayer(sql, before, call.player);
    };
    if (access == Access::Write && !isDurable) {
        m_Database->WriteBeforeDurable(work);
    } else if (access == Access::Write) {
        m_Database->Write(work);
    } else {
        m_Database->Read(work);
    }
}

std::optional<std::string> Backend::BuyInOneStatement(const std::string& tokenHash,
                                                      const std::function<Purchase(const Economy&)>& price) {
    // An empty result here means that nothing was tried, and the caller has to buy another way.
    if (!m_Database->HasStatementTransactions()) return std::nullopt;
    const Purchase purchase = price(m_Economy);
    const UtcTime now = Now();
    SweepIfDue(now);
    std::optional<std::string> answer;
    const auto work = [&](Sql& sql) { answer = mg::server::BuyInOneStatement(sql, tokenHash, now, purchase); };
    if (purchase.requestId) {
        // A repeat after a lost connection finds the answer that the first one kept, if it was committed.
        m_Database->WriteOne(work);
    } else {
        // Without a request id a repeat could not be told from a new purchase, so this goes
        // through the call that runs once.
        m_Database->WriteOneOnce(work);
    }
    return answer;
}

bool Backend::RunOneStatement(const std::function<void(Sql&, UtcTime now)>& work) {
    if (!m_Database->HasStatementTransactions()) return false;
    const UtcTime now = Now();
    SweepIfDue(now);
    m_Database->WriteOneOnce([&](Sql& sql) { work(sql, now); });
    return true;
}

void Backend::Sweep() {
    // Both erasures share one write and one time.
    m_Database->Write([now = Now()](Sql& sql) {
        EraseExpired(sql, now);
        EraseOldOutcomes(sql, now);
    });
}

// Several calls may find the sweep due at once. The exchange succeeds only for the one that still
// sees the old time, and the others go on without sweeping.
void Backend::SweepIfDue(UtcTime now) {
    UtcTime last = m_LastSweep;
    if (now - last >= kSweepInterval && m_LastSweep.compare_exchange_strong(last, now)) Sweep();
}

}  // namespace mg::server
