// The session's clocks, and the time that the game spends away.

#include <charconv>

#include "core/events/BackendEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ports/AwayNotices.h"
#include "core/ports/BackendSession.h"
#include "core/ports/TimeAwayReceiver.h"
#include "engine/storage/Preferences.h"

namespace mg {
namespace {

constexpr int kMinute = 60;
constexpr int kDay = 86'400;
constexpr double kShortestTimeAway = 60;
constexpr double kDailyBoostDropPerMinute = 20;

std::string LoginId() { return Port<BackendSession>::Get().GetPlayerBackendID(); }

void LowerDailyBoostCounters(int minutes) {
    const auto lower = [&](int& counter) {
        counter = std::max(ToInt(counter - minutes * kDailyBoostDropPerMinute), 0);
    };
    lower(CPlayerData::m_DailyBoostPowerupActivated);
    std::ranges::for_each(CPlayerData::m_DailyBoostPowerupActivatedList, lower);
}

void ForgetFinishedUpgrades() {
    Port<BuildTimeAway>::Get().ResetUpgradedPlacedObject();
    Port<VehicleTimeAway>::Get().ResetUpgradedObject();
    Port<VehicleTimeAway>::Get().ResetRestockedObject();
    Port<ResearchTimeAway>::Get().ResetUpgradedState();
}

template <class... Receivers>
void HandOutTimeAway(int seconds) {
    (Port<Receivers>::Get().EvaluateOfflineTimePassed(seconds), ...);
}

}  // namespace

void CGameManager::AdvanceClocks(float delta) {
    m_TotalGameSceneTime += delta;
    m_TotalTimePassed += delta;
    m_TutorialManagerTimer += delta;
    m_TutorialSubGrpTimer += delta;
    CPlayerData::ShowIntAdTimePassed += delta;
    m_TimeTillNextDay -= delta;
    m_TimeTillNextMonth -= delta;

    m_MinuteTimer += delta;
    if (m_MinuteTimer >= kMinute) {
        m_MinuteTimer = 0;
        LowerDailyBoostCounters(1);
    }
}

void CGameManager::OnApplicationPause(bool paused) {
    if (!paused) return OnResume();
    m_HasSavedGame = false;
    StartPushNotification();
    SaveGameData(false);
    ResetLastPauseTime();
}

void CGameManager::OnResume() {
    const double away = SecondsBetween(m_LastPauseDateTime, Time::UtcNow());
    ResetLastPauseTime();
    if (away <= kShortestTimeAway) {
        GameInstance::m_PauseTimeToEvaluate = away;
        return;
    }
    ResetPushNotification();
    if (m_AwaitsTimeAway && !GameInstance::m_HasFinishHideLoadingScreen) {
        // The shop may not stand yet. The backend's figure, if it is still to come, includes this absence.
        if (!Port<BackendSession>::Get().HasMeasuredTimeAway()) {
            m_PausesLeftToBackend += away;
            return;
        }
        StartRoutine(EvaluatePauseOnceShopStands(ToInt(away)));
        return;
    }
    ForgetFinishedUpgrades();
    EvaluateTimePassed(ToInt(away));
}

void CGameManager::CPlayer_OnEvaluateTimePassed(const CBackendEvent_EvaluateTimePassed& event) {
    StartRoutine(EvaluateOnceShopStands(event.m_TimePassed));
}

// After a restart a quick backend can be done before the shop is.
Routine CGameManager::EvaluateOnceShopStands(int timePassed) {
    while (!Port<BuildTimeAway>::Get().IsLayoutLoaded()) co_await NextFrame();
    m_AwaitsTimeAway = false;
    if (GameInstance::m_IsGameRestarting) co_return;
    // The backend counts from its last mark, which a failed write leaves behind, so a figure read again after a
    // restart can reach over time that was paid or played. The first figure of an account in this run of the game
    // is paid whole, and a later one only for the pauses that were left to it.
    const std::string account = LoginId();
    const bool isFirst = std::exchange(m_TimeAwayPaidFor, account) != account;
    const int pauses = ToInt(std::exchange(m_PausesLeftToBackend, 0));
    EvaluateTimePassed(isFirst ? timePassed : std::min(timePassed, pauses));
}

Routine CGameManager::EvaluatePauseOnceShopStands(int timePassed) {
    while (!Port<BuildTimeAway>::Get().IsLayoutLoaded()) co_await NextFrame();
    ForgetFinishedUpgrades();
    EvaluateTimePassed(timePassed);
}

void CGameManager::EvaluateTimePassed(int timePassed) {
    if (GameInstance::m_IsGameRestarting) return;
    m_TimePassed = std::max(timePassed, 0);
    AddTimeAwayToTotal();
    GameInstance::m_OfflineTimeToEvaluate += timePassed;
    CPlayerData::m_EnergyTimeGathered += timePassed;
    HandOutTimeAway<BuildTimeAway, VehicleTimeAway, ResearchTimeAway, ReportTimeAway, CustomerTimeAway, BoostTimeAway>(
        timePassed);
    LowerDailyBoostCounters(timePassed / kMinute);
    m_LastTimePassed = std::exchange(m_TimePassed, 0);
    Port<BackendSession>::Get().SetGameStartTimestamp();
}

void CGameManager::AddTimeAwayToTotal() {
    const std::string stored = Preferences::GetString(kTotalTimePassedKey);
    std::from_chars(stored.data(), stored.data() + stored.size(), m_TotalTimePassed);
    m_TotalTimePassed += m_TimePassed;
    if (CPlayerData::m_HasFinishedTutorial) return;
    Preferences::SetString(kTotalTimePassedKey, "0");
    m_TotalTimePassed = 0;
}

void CGameManager::StartPushNotification() {
    if (!Port<AwayNotices>::IsBound()) return;
    const int nextDay = ToInt(CPlayerData::GetOfflineTimeMax());
    Port<AwayNotices>::Get().PushNotiNextDay(nextDay);
    Port<AwayNotices>::Get().PushLongTimeOffline(nextDay + kDay);
}

void CGameManager::ResetPushNotification() {
    if (!Port<AwayNotices>::IsBound()) return;
    AwayNotices& notices = Port<AwayNotices>::Get();
    notices.CancelNextDayPush();
    notices.CancelNextSeasonPush();
    notices.CancelLongTimeOfflinePush();
    notices.CancelAllUpgradeTimePush();
}

}  // namespace mg
