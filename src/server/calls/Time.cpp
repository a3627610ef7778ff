// The server's clock, the first visit of a day, and the time a player was away.

#include <fmt/format.h>

#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

std::string GetServerTimeNow(const Call& call, const wire::GetServerTimeNow&) { return ClockText(call.now); }

// The game asks after each login and again at each restart of its scene. Visits are logins, so a restart counts
// only when it is the session's first call of a new day.
std::string GetServerTimestamp(Call& call, const wire::GetServerTimestamp&) {
    Player& player = call.player;
    const bool isNewDay = player.visits.On(call.now) == 0;
    const bool isNewLogin = player.visitSession != player.sessionCount;
    if (isNewDay) {
        player.previousVisitCount = player.visits.count;
        ++player.daysVisited;
    }
    if (isNewDay || isNewLogin) {
        player.visits.Add(call.now);
        ++player.totalVisits;
        player.visitSession = player.sessionCount;
    }
    return fmt::format("{}:{}", ClockText(call.now), isNewDay);
}

std::int64_t GetGameStartTimestamp(const Call& call, const wire::GetGameStartTimestamp&) {
    if (call.player.gameStart == 0) return 0;
    return std::max<std::int64_t>(Stamp(call.now) - call.player.gameStart, 0);
}

bool SetGameStartTimestamp(Call& call, const wire::SetGameStartTimestamp&) {
    call.player.gameStart = Stamp(call.now);
    return true;
}

}  // namespace

void AddTimeCalls(CallTable& table) {
    table.Add(GetServerTimeNow);
    table.Add(GetServerTimestamp);
    table.Add(GetGameStartTimestamp);
    table.Add(SetGameStartTimestamp);
}

}  // namespace mg::server
