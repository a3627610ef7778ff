// Points, ranks and the season's reward. Scores are stored by season, so a new month needs no work at all.

#include "wire/Leaderboard.h"

#include <fmt/format.h>

#include <cmath>

#include "server/Log.h"
#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

constexpr int kUnranked = -1;

// The query walks the rank index and stops after `count` rows, however many players there are.
std::vector<wire::LeaderboardEntry> BestPlayers(Sql& sql, int season, int count) {
    const char* query =
        "SELECT points, (SELECT display_name FROM players WHERE id = player_id), player_id "
        "FROM scores WHERE season = ? ORDER BY points DESC, reached_at, player_id LIMIT ?";
    std::vector<wire::LeaderboardEntry> entries;
    for (const Row& row : sql.Rows(3, query, {season, count})) {
        entries.push_back({static_cast<int>(entries.size()), row[0].Int(), row[1].Text(), row[2].Text()});
    }
    return entries;
}

std::int64_t OwnPoints(const Call& call) {
    return call.sql.Number("SELECT points FROM scores WHERE player_id = ? AND season = ?",
                           {call.player.id, SeasonOf(call.now)});
}

int OwnPosition(const Call& call, int season) {
    const auto best = BestPlayers(call.sql, season, wire::kMaxLeaderboardEntries);
    const auto own = std::ranges::find(best, call.player.id, &wire::LeaderboardEntry::playerId);
    return own == best.end() ? kUnranked : own->position;
}

int GemsForPosition(const Economy& economy, int position) {
    if (position == kUnranked) return 0;
    for (const PlaceReward& reward : economy.seasonPlaces) {
        if (position < reward.upToPlace) return reward.gems;
    }
    return 0;
}

wire::Leaderboard GetLeaderboard(const Call& call, const wire::GetLeaderboard& request) {
    Require(request.statistic == wire::kGlobalPoint, ErrorCode::NotFound, "No such leaderboard");
    RequireInRange("maxCount", request.maxCount, 1, wire::kMaxLeaderboardEntries);
    const int season = request.version.value_or(SeasonOf(call.now));
    Require(season <= SeasonOf(call.now), ErrorCode::NotFound, "That season has not begun");
    return {season, BestPlayers(call.sql, season, request.maxCount)};
}

std::string GetPlayerLeaderboardStat(const Call& call, const wire::GetPlayerLeaderboardStat&) {
    return fmt::format("{}_{}", OwnPoints(call), call.player.gems);
}

// The points can be bought: first place pays in gems. So an account adds no more than what the busiest play earns in
// the time since its last addition, plus one call's worth for a burst such as a finished upgrade. An addition uses up
// the time that such play takes to earn it; one that takes what the game sent, whole, also ends what was left of the
// time before it, since the game had nothing more from then. One that was cut to a call's worth leaves it, for the
// rest to follow. An honest game keeps what is refused, and sends it again later, when more time has passed.
void CountEarnable(Call& call, const wire::AddGlobalPoint& request, std::int64_t adding) {
    const std::string& id = call.player.id;
    const std::int64_t now = Stamp(call.now);
    const auto counted = call.sql.Text("SELECT counted_to FROM point_counts WHERE player_id = ?", {id});
    const std::int64_t from = counted ? Cell(*counted).Number() : call.player.firstLogin;
    const double pace = call.economy.maxPointsPerSecond;
    const double earnable = call.economy.maxPointsPerCall + pace * double(now - from);
    if (double(adding) > earnable) {
        LogFailure(
            fmt::format("Player {} asked for {} points, beyond the {:.0f} that play can have earned since the "
                        "last addition",
                        id, adding, std::max(earnable, 0.0)));
        throw Refusal(ErrorCode::LimitReached, "That is more points than play can have earned since the last ones");
    }
    std::int64_t countedTo = from + static_cast<std::int64_t>(std::ceil(double(adding) / pace));
    if (adding == request.addAmount) countedTo = std::max(countedTo, now);
    call.sql.Run(
        "INSERT INTO point_counts VALUES (?, ?) ON CONFLICT (player_id) DO UPDATE SET counted_to = excluded.counted_to",
        {id, countedTo});
}

std::int64_t AddGlobalPoint(Call& call, const wire::AddGlobalPoint& request) {
    RequireInRange("addAmount", request.addAmount, 0, kMaxCount);
    const std::int64_t points = OwnPoints(call);
    const auto accepted =
        std::min<std::int64_t>({request.addAmount, call.economy.maxPointsPerCall, kMaxCount - points});
    if (accepted == 0) return 0;
    CountEarnable(call, request, accepted);
    call.sql.Run(
        "INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT (player_id, season) "
        "DO UPDATE SET points = excluded.points, reached_at = excluded.reached_at",
        {call.player.id, SeasonOf(call.now), points + accepted, Stamp(call.now)});
    return accepted;
}

// The request names the season that the player moves on to; the reward is for the one before it.
std::int64_t ValidateMonthlyReward(Call& call, const wire::ValidateMonthlyReward& request) {
    const int nextSeason = request.LeaderboardVersion;
    Require(nextSeason <= SeasonOf(call.now), ErrorCode::RewardRefused, "That season has not ended");
    if (nextSeason <= call.player.settledSeason) return 0;
    const int position = OwnPosition(call, nextSeason - 1);
    call.player.settledSeason = nextSeason;
    call.player.lastSeasonPosition = position;
    return call.player.GrantGems(GemsForPosition(call.economy, position));
}

}  // namespace

void AddLeaderboardCalls(CallTable& table) {
    table.Add(GetLeaderboard);
    table.Add(GetPlayerLeaderboardStat);
    table.Add(AddGlobalPoint);
    table.Add(ValidateMonthlyReward);
}

}  // namespace mg::server
