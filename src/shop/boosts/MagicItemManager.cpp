/*
 * Keeps the player's boost items and their running times in CPlayerData, in lists indexed by the
 * ordinal of EMagicItem. Adding or spending an item goes to the backend first, and the callbacks
 * change the lists only on success. Once backend data has loaded, Update counts the times down in
 * steps of one second through RunTimer, which also takes the time away in one step. Other code
 * reads the factors and the remaining time to speed up its own clocks.
 */
#include "shop/boosts/MagicItemManager.h"

#include <algorithm>

#include "core/content/Settings.h"
#include "core/events/CEventManager.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Time.h"
#include "online/backend/BackendLogin.h"

namespace mg {

namespace {

constexpr int kKindCount = Ordinal(EMagicItem::Max);
constexpr float kBoostSeconds = 3600;
// The backend's answer for the time left when it holds no such item.
constexpr float kNoServerItem = -1;

// These return references into the player state, so an assignment through them changes it
// directly. The checked access throws for a kind outside the lists.
int& CurrentCount(EMagicItem kind) { return CPlayerData::m_MICurrentCountList.at(Ordinal(kind)); }
int& TotalCount(EMagicItem kind) { return CPlayerData::m_MITotalCountList.at(Ordinal(kind)); }
float& TimeLeft(EMagicItem kind) { return CPlayerData::m_MIBoostTimeList.at(Ordinal(kind)); }
void SetActive(EMagicItem kind, bool isActive) { CPlayerData::m_MIIsBoostActiveList.at(Ordinal(kind)) = isActive; }

}  // namespace

void MagicItemManager::Build() {
    const Json amounts = Settings::Field("m_BoostSpeedAmountList");
    // The settings are keyed by the kind's name. Filling the list in ordinal order is what lets
    // GetBoostSpeedAmount index it by ordinal.
    for (int kind = 0; kind < kKindCount; ++kind) {
        m_BoostSpeedAmountList.push_back(amounts[EnumName(static_cast<EMagicItem>(kind))].As<float>());
    }
}

void MagicItemManager::OnEnable() { CEventManager::AddListener(this, &MagicItemManager::OnFinishBackendDataLoading); }
void MagicItemManager::OnDisable() { CEventManager::RemoveListeners(this); }

int MagicItemManager::GetCurrentMagicItemCount(EMagicItem kind) { return CurrentCount(kind); }
int MagicItemManager::GetTotalMagicItemCount(EMagicItem kind) { return TotalCount(kind); }
int MagicItemManager::GetUsedMagicItemCount(EMagicItem kind) { return TotalCount(kind) - CurrentCount(kind); }
bool MagicItemManager::IsBoostActive(EMagicItem kind) { return CPlayerData::m_MIIsBoostActiveList.at(Ordinal(kind)); }
float MagicItemManager::GetBoostTimeLeft(EMagicItem kind) { return TimeLeft(kind); }
float MagicItemManager::GetActivateBoostDuration() { return kBoostSeconds; }

float MagicItemManager::GetBoostSpeedAmount(EMagicItem kind) {
    return Instance()->m_BoostSpeedAmountList.at(Ordinal(kind));
}

float MagicItemManager::GetBoostedDelta(EMagicItem kind) {
    return IsBoostActive(kind) ? Time::Delta() * GetBoostSpeedAmount(kind) : Time::Delta();
}

// Only the part of the absence that the boost covered counts. With a factor of 3, 5000 seconds
// away and 3600 left, the boosted part is 3600 and the extra is 3 * 3600 - 3600 = 7200. Ask before
// RunTimer takes the same absence off the time left, or the covered part comes out too short.
int MagicItemManager::GetExtraOfflineBoostTimePassed(EMagicItem kind, int timePassed) {
    if (!IsBoostActive(kind) || TimeLeft(kind) < 0) return 0;
    const float boosted = std::min<float>(timePassed, TimeLeft(kind));
    return RoundToInt(GetBoostSpeedAmount(kind) * boosted - boosted);
}

void MagicItemManager::AddMagicItemCount(EMagicItem kind, int amount) {
    if (amount > 0) BackendLogin::Server_AddMagicItemCount(kind, amount, &OnAddMagicItemCallback);
}

void MagicItemManager::OnAddMagicItemCallback(const CBackendEvent_ServerAddMagicItemCallback& answer) {
    if (!answer.m_IsSuccess) return;
    int& count = CurrentCount(answer.m_MagicItem);
    // The backend's count is the upper limit: holding 3 and adding 2 gives 4 if the backend
    // reports 4. The total below has no such limit.
    count = std::min(SaturatingSum(count, answer.m_AddAmount), answer.m_ServerItemCount);
    int& total = TotalCount(answer.m_MagicItem);
    total = SaturatingSum(total, answer.m_AddAmount);
}

void MagicItemManager::ActivateBoost(EMagicItem kind, Activated then) {
    if (CurrentCount(kind) <= 0) return;
    // The item is not taken here but when a successful answer arrives. The answer is applied
    // before `then` runs, so `then` sees the new count and time.
    BackendLogin::Server_ActivateMagicItem(kind, [then](const CBackendEvent_ServerActivateMagicItemCallback& answer) {
        OnActivateMagicItemCallback(answer);
        then(answer);
    });
}

void MagicItemManager::OnActivateMagicItemCallback(const CBackendEvent_ServerActivateMagicItemCallback& answer) {
    if (!answer.m_IsSuccess) return;
    ReduceMagicItemCount(answer.m_MagicItem, 1);
    if (answer.m_ServerBoostTimeLeft <= kNoServerItem) return;
    // Adds to what is left, so boosts of one kind queue up: 600 seconds left become 4200.
    TimeLeft(answer.m_MagicItem) += kBoostSeconds;
    SetActive(answer.m_MagicItem, true);
}

void MagicItemManager::ReduceMagicItemCount(EMagicItem kind, int amount) {
    if (amount > 0) CurrentCount(kind) -= amount;
}

void MagicItemManager::Update() {
    if (!m_FinishLoading) return;
    m_SecondTimer += Time::Delta();
    if (m_SecondTimer < 1) return;
    // Subtracting 1 instead of resetting keeps the fraction, so no time is lost. A frame of 3.2
    // seconds runs one step now and leaves 2.2 for the next frames.
    m_SecondTimer -= 1;
    RunTimer(1);
}

void MagicItemManager::RunTimer(float seconds) {
    for (int index = 0; index < kKindCount; ++index) {
        const auto kind = static_cast<EMagicItem>(index);
        float& left = TimeLeft(kind);
        if (left > 0) left = std::max(left - seconds, 0.f);
        // The active flag follows from the time left on every step. With 0.4 seconds left, a step
        // of 1 stops at 0 and ends the boost.
        SetActive(kind, left > 0);
    }
}

}  // namespace mg
