/*
 * Compares each part of a price with the player's holdings in CPlayerData, and pays by queueing
 * currency events instead of changing those holdings here.
 */
#include "screens/upgrade/UpgradeCost.h"

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/CPlayerData.h"

namespace mg {

bool UpgradeCost::HasMoney() const { return CPlayerData::m_CoinValue.IsMoreThanOrEqual(money); }

bool UpgradeCost::HasFame() const { return CPlayerData::m_FamePoint >= fame; }

bool UpgradeCost::HasGems() const { return CPlayerData::m_GemAmount >= gems; }

void UpgradeCost::Pay() const {
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(money, true));
    // Fame is taken by adding a negative amount: a cost of 30 queues -30.
    CEventManager::QueueEvent(CEventPlayer_AddFame(-fame, true));
}

}  // namespace mg
