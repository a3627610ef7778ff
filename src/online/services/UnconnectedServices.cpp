/*
 * Marks the newsletter reward as claimed, at most once and only for a subscribed player.
 */
#include "online/services/UnconnectedServices.h"

#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"

namespace mg {

// Taken by value, since the string is read after the wait, when the caller's may be gone.
Routine DeepLinkManager::DelayGiveReward(std::string qParameter) {
    co_await Seconds(1);
    if (qParameter != "newsletterRewardGem" || !CPlayerData::m_SubscribedEmail) co_return;
    if (!std::exchange(CPlayerData::m_ClaimedNewsletterGemReward, true)) GameInstance::m_StopCoinGemTextLerp = true;
}

void FacebookManager::Awake() {
    if (KeepFirstInstance()) CGameManager::Instance();
}

}  // namespace mg
