// Gem rewards; each answers the gems that it added. The game takes any answer, even 0, as success. So a claim that
// would hand out more than gems (a trophy, a quest's next level) is refused with an error, and the others with 0.

#include <utility>

#include "server/calls/CallTable.h"

namespace mg::server {
namespace {

std::int64_t ClaimEarlySupporterReward(Call& call, const wire::ClaimEarlySupporterReward&) {
    Player& player = call.player;
    Require(FromStamp(player.firstLogin) < call.economy.earlySupporterBefore, ErrorCode::RewardRefused,
            "The account is not an early supporter's");
    Require(!player.hasEarlyReward, ErrorCode::RewardRefused, "The gift was claimed already");
    player.hasEarlyReward = true;
    return player.GrantGems(call.economy.earlySupporterGems);
}

// Quest progress lives in the save, so the server can only hold a claim to what the quests pay at all.
std::int64_t ValidateQuestCompleted(Call& call, const wire::ValidateQuestCompleted2& request) {
    const int gems = request.questLevel;
    Require(call.economy.questRewards.contains(gems), ErrorCode::RewardRefused, "No quest pays that amount");
    Require(call.player.questGems + gems <= call.economy.questGemTotal, ErrorCode::RewardRefused,
            "The quests have paid all they can");
    call.player.questGems += gems;
    return call.player.GrantGems(gems);
}

std::int64_t FinishWatchGemAd(Call& call, const wire::FinishWatchGemAd&) {
    if (call.player.gifts.On(call.now) >= call.economy.giftsPerDay) return 0;
    call.player.gifts.Add(call.now);
    return call.player.GrantGems(call.economy.giftGems);
}

std::int64_t RateGame(Call& call, const wire::RateGame& request) {
    const bool hadRated = std::exchange(call.player.hasRated, true);
    return request.addGem && !hadRated ? call.player.GrantGems(call.economy.ratingGems) : 0;
}

std::int64_t ClaimDailyReward(Call& call, const wire::ClaimDailyReward& request) {
    if (!call.player.CanClaimDailyReward(call.now)) return 0;
    call.player.dailyRewardDay = DayOf(call.now);
    return call.player.GrantGems(request.watchAd ? call.economy.dailyGemsWithAd : call.economy.dailyGems);
}

std::int64_t DiscordJoin(Call& call, const wire::DiscordJoin&) {
    return std::exchange(call.player.hasJoinedChat, true) ? 0 : 1;
}

}  // namespace

void AddRewardCalls(CallTable& table) {
    table.Add(ClaimEarlySupporterReward);
    table.Add(ValidateQuestCompleted);
    table.Add(FinishWatchGemAd);
    table.Add(RateGame);
    table.Add(ClaimDailyReward);
    table.Add(DiscordJoin);
}

}  // namespace mg::server
