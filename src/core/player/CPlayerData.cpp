/*
 * Keeps the static player state in step with the event records: OnEnable subscribes a handler for
 * each record type, a handler changes the values its record concerns, and OnDisable drops all of
 * them together. Gems and fame are added without integer overflow and then held between zero and a
 * cap, while the coin balance is a BigNumberValue with no cap here. Additions are also reported to
 * PlayAnalytics when that port is bound.
 */
#include "core/player/CPlayerData.h"

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/player/GameInstance.h"
#include "core/ports/PlayAnalytics.h"

namespace mg {
namespace {

constexpr int kMaxPlainCoins = 999'999'999;
constexpr int kMaxFame = 99'999'999;
constexpr double kGemsPerChangePoint = 200;

constexpr float kHour = 3600;
constexpr float kOfflineTimeCap = 14 * kHour;
constexpr float kOfflineTimeCapOfRarePlayers = 24 * kHour;
constexpr double kReminderDelay = 12 * kHour;

// Amount is deduced from both the hook and the argument, so the two types must match exactly. With
// no analytics port bound the call does nothing.
template <class Amount>
void Report(void (PlayAnalytics::*hook)(Amount), Amount amount) {
    if (Port<PlayAnalytics>::IsBound()) (Port<PlayAnalytics>::Get().*hook)(amount);
}

}  // namespace

void CPlayerData::SetPlayerName(std::string name) { m_PlayerName = name.empty() ? "Name" : std::move(name); }

// With the default m_OfflineTimeMax of 14,400 s this gives 14,400 + 43,200 = 57,600 s, or 16
// hours.
double CPlayerData::GetOfflineTimeMax() { return m_OfflineTimeMax + kReminderDelay; }

float CPlayerData::GetOffflineTimeMax(bool useDynamicPushAdjustment) {
    // Integer division: login counts that sum to 1 give 0 and mean a rare player, while a sum of 2
    // gives 1 and does not.
    const bool playsRarely = SaturatingSum(m_DailyLoginCount, m_AverageDailyLoginCount) / 2 < 1;
    return useDynamicPushAdjustment && playsRarely ? kOfflineTimeCapOfRarePlayers : kOfflineTimeCap;
}

float CPlayerData::GetEarningMultiplier() {
    // Read once, on the first call; a later change of the setting has no effect until the program
    // restarts.
    static const auto multiplier = Settings::Get<float>("earningMultiplier");
    return multiplier;
}

void CPlayerData::Awake() {
    // A surplus instance must stop here, or CreateDefaultData would wipe the state that all
    // instances share.
    if (!KeepFirstInstance()) return;
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetCoin);
    CreateDefaultData(false);
}

void CPlayerData::OnEnable() {
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetCoin);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddCoin);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnReduceCoin);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetGem);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddGem);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetFame);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddFame);
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnChangeScene);
}

void CPlayerData::OnDisable() { CEventManager::RemoveListeners(this); }

void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
    m_CoinAmount = Clamp(m_CoinAmount, 0, kMaxPlainCoins);
    m_CoinValue = event.m_CoinValue;
}

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
    m_CoinAmount = Clamp(m_CoinAmount, 0, kMaxPlainCoins);
    m_CoinValue.AddValue(event.m_CoinValue);
    Report(&PlayAnalytics::AddGold, event.m_CoinValue);
}

void CPlayerData::CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event) {
    m_CoinValue.ReduceValue(event.m_CoinValue);
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
    m_GemAmount = Clamp(event.m_GemValue, 0, kMaxGems);
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& event) {
    const int amount = event.m_GemValue;
    m_GemAmount = Clamp(SaturatingSum(m_GemAmount, amount), 0, kMaxGems);
    // Counts the full amount, even the part that the cap cut from the balance; a negative amount
    // lowers it.
    m_TotalGemAdd = SaturatingSum(m_TotalGemAdd, amount);
    Report(&PlayAnalytics::AddGem, amount);
    // Spending marks the save for the cloud, weighted by size and rounded up: 450 gems give 450 /
    // 200 = 2.25, so 3 points.
    if (amount < 0) GameInstance::SetIsSaveDataDirtySyncToCloud(true, CeilToInt(amount / -kGemsPerChangePoint));
}

void CPlayerData::CPlayer_OnSetFame(const CEventPlayer_SetFame& event) {
    m_FamePoint = Clamp(event.m_FameValue, 0, kMaxFame);
}

void CPlayerData::CPlayer_OnAddFame(const CEventPlayer_AddFame& event) {
    m_FamePoint = Clamp(SaturatingSum(m_FamePoint, event.m_FameValue), 0, kMaxFame);
    m_TotalFameAdd = SaturatingSum(m_TotalFameAdd, event.m_FameValue);
    Report(&PlayAnalytics::AddFame, event.m_FameValue);
}

void CPlayerData::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event) {
    m_CurrentLevelName = event.m_SceneName;
}

}  // namespace mg
