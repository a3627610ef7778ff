// The server's clock, the first visit of a day, and the time a player was away.

#include <fmt/format.h>

#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

std::string GetServerTimeNow(const Call& call, const wire::GetServerTimeNow&) { return ClockText(call.now); }

// The game asks once each time it starts, so this is where visits are counted.
std::string GetServerTimestamp(Call& call, const wire::GetServerTimestamp&) {
    Player& player = call.player;
    const bool isNewDay = player.visits.On(call.now) == 0;
    if (isNewDay) {
        player.previousVisitCount = player.visits.count;
        ++player.daysVisited;
    }
    player.visits.Add(call.now);
    ++player.totalVisits;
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
