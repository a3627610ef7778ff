/*
 * Describes changes of the player's money as messages, without holding a total or checking a
 * balance; that is left to whoever listens. Coins travel as BigNumberValue and have separate
 * records for gain and loss, while gems and fame are ints whose sign tells the two apart. The Set
 * records carry no m_NoLerp.
 */
#pragma once

// The records through which coins, gems and fame change. `m_NoLerp` asks the display to show the new total at once.

#include "core/events/CEvent.h"
#include "core/money/BigNumberValue.h"

namespace mg {

// Counts from zero: Gold is 0, Gem 1 and FamePoint 2. CEventPlayer_NotEnoughCurrency carries these
// as a bare int, so a new order would change what a number written by hand means.
MG_ENUM(ECurrencyType, Gold, Gem, FamePoint);

struct CEventPlayer_AddCoin : CEvent {
    CEventPlayer_AddCoin(BigNumberValue coinValue, bool noLerp) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
    BigNumberValue m_CoinValue;
    bool m_NoLerp;
};

struct CEventPlayer_ReduceCoin : CEvent {
    CEventPlayer_ReduceCoin(BigNumberValue coinValue, bool noLerp) : m_CoinValue(coinValue), m_NoLerp(noLerp) {}
    BigNumberValue m_CoinValue;
    bool m_NoLerp;
};

struct CEventPlayer_SetCoin : CEvent {
    explicit CEventPlayer_SetCoin(BigNumberValue coinValue) : m_CoinValue(coinValue) {}
    BigNumberValue m_CoinValue;
};

struct CEventPlayer_AddGem : CEvent {
    // A spend of 50 gems is CEventPlayer_AddGem(-50, false), as there is no reducing record for
    // gems.
    CEventPlayer_AddGem(int gemValue, bool noLerp) : m_GemValue(gemValue), m_NoLerp(noLerp) {}
    int m_GemValue;  // Negative for a spend.
    bool m_NoLerp;
};

struct CEventPlayer_SetGem : CEvent {
    explicit CEventPlayer_SetGem(int gemValue) : m_GemValue(gemValue) {}
    int m_GemValue;
};

struct CEventPlayer_AddFame : CEvent {
    CEventPlayer_AddFame(int fameValue, bool noLerp) : m_FameValue(fameValue), m_NoLerp(noLerp) {}
    int m_FameValue;  // Negative for a spend.
    bool m_NoLerp;
};

struct CEventPlayer_SetFame : CEvent {
    explicit CEventPlayer_SetFame(int fameValue) : m_FameValue(fameValue) {}
    int m_FameValue;
};

struct CEventPlayer_NotEnoughCurrency : CEvent {
    explicit CEventPlayer_NotEnoughCurrency(int resourceIndex) : m_ResourceIndex(resourceIndex) {}
    int m_ResourceIndex;  // The value of an ECurrencyType.
};

struct CEventPlayer_OpenGetGemScreen : CEvent {
    CEventPlayer_OpenGetGemScreen(int gemValue, bool isNewsletterReward)
        : m_GemValue(gemValue), m_IsNewsletterReward(isNewsletterReward) {}
    int m_GemValue;
    bool m_IsNewsletterReward;
};

}  // namespace mg
