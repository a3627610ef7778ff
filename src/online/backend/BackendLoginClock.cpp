// The server's clock: the time of day, the calendar's rollovers and the time that the player was away.

#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "online/backend/BackendFriendGroup.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "wire/Functions.h"

namespace mg {
namespace {

using namespace std::chrono;

// One less than the 86,400 seconds of a day, so the countdown reaches zero at 23:59:59.
constexpr double kLastSecondOfDay = 86'399;
constexpr int kMaintenanceMinutes = 30;
// In seconds, which makes three hours.
constexpr float kLargestTrustedDisagreement = 10'800;

// The month ends, for the countdown, as its last day begins.
double SecondsToMonthlyMark(DateTime now) {
    const year_month_day today(floor<days>(now));
    // On 10 March at 12:00 the mark is 31 March at 00:00, which is 20.5 days or 1,771,200 seconds
    // away.
    return SecondsBetween(now, sys_days(today.year() / today.month() / last));
}

// A server figure hours above the device's own measure means that its timestamp was not renewed.
int SecondsAway(float byServer) {
    const auto byDevice = static_cast<float>(SecondsBetween(CPlayerData::m_LastLocalExitTime, Time::UtcNow()));
    // With 600 seconds by the device and 20,000 by the server, the gap of 19,400 is too large and
    // 600 is used. With 5,000 by the server, its figure stands. If the device's measure is not
    // positive, as after its clock was set back, the server's is taken.
    return ToInt(byDevice > 0 && byServer - byDevice >= kLargestTrustedDisagreement ? byDevice : byServer);
}

// Sends a read of which only one may be under way. A failure, or an answer without a value, is `retry`'s to resend.
template <class Request>
void ReadOnce(bool& isUnderWay, RetryPause& retry, std::function<void(const std::string&)> onText) {
    // The login is tested first, so a call without one does not raise the flag. The flag and the
    // retry are captured by reference and must outlive the request; the callers here pass static
    // members.
    if (!BackendLogin::PlayerLoginIsValid() || std::exchange(isUnderWay, true)) return;
    retry.Sent();
    Call(
        Request{},
        [&isUnderWay, &retry, onText](const wire::FunctionResult& result) {
            // Lowered on success and on failure alike, before anything else; left raised, it would
            // block this read from then on.
            isUnderWay = false;
            const auto text = result.Text();
            if (!text) return retry.Failed();
            retry.Succeeded();
            onText(*text);
        },
        [&isUnderWay, &retry](const wire::Error& error) {
            isUnderWay = false;
            retry.Failed();
            BackendClient::LogError(error);
        });
}

}  // namespace

void BackendLogin::GetServerTimeNow() {
    if (!PlayerLoginIsValid()) return;
    m_ServerTimeNowRetry.Sent();
    Call(
        wire::GetServerTimeNow{},
        [](const wire::FunctionResult& result) {
            const auto text = result.Text();
            if (!text) return m_ServerTimeNowRetry.Failed();
            m_ServerTimeNowRetry.Succeeded();
            m_SuccessGetServerTimeNow = true;
            // The time is stored before FinishGetServerTimeNow is called.
            CPlayerData::m_LoginServerTime = GetDateTimeFromString(*text);
            FinishGetServerTimeNow();
        },
        [](const wire::Error& error) {
            m_ServerTimeNowRetry.Failed();
            BackendClient::LogError(error);
        });
}

void BackendLogin::GetServerTimestamp() {
    ReadOnce<wire::GetServerTimestamp>(m_IsGettingServerTime, m_ServerTimestampRetry, ReadServerTimestamp);
}

void BackendLogin::ReadServerTimestamp(const std::string& text) {
    const auto parts = Split(text, ':');
    // Part 2 is the day and part 6 the next-day flag, so a text with fewer than seven parts is
    // dropped and the clock stays as it was.
    if (parts.size() < 7) return;
    const DateTime now = GetDateTimeFromString(text);
    const auto sinceMidnight = floor<seconds>(now - floor<days>(now));

    m_CurrentDay = ReadInt(parts[2]);
    CGameManager::m_LoginTime = now;
    // At 18:00:00, 64,800 seconds have passed and 21,599 remain.
    CGameManager::m_TimeTillNextDay = kLastSecondOfDay - sinceMidnight.count();
    CGameManager::m_TimeTillNextMonth = SecondsToMonthlyMark(now);
    // The break covers the first half hour of day 1: at 00:12 it is announced with 18 minutes
    // left, and from 00:30 not at all.
    if (const auto minute = floor<minutes>(sinceMidnight).count(); m_CurrentDay == 1 && minute < kMaintenanceMinutes) {
        CEventManager::QueueEvent(CEventUI_ShowMaintenanceBreak(kMaintenanceMinutes - static_cast<int>(minute)));
    }
    // Only ever raised here, so a later answer without "true" does not cancel a call still
    // waiting.
    if (parts[6] == "true") m_IsQueueNextDayCall = true;
}

void BackendLogin::GetGameStartTimestamp() {
    ReadOnce<wire::GetGameStartTimestamp>(m_AttemptToGetServerTime, m_GameStartRetry, [](const std::string& text) {
        // The time away is applied before the step is marked as done and before BackendSaveData is
        // initialised.
        BackendSaveData::UpdateTimePassed(SecondsAway(ReadFloat(text)));
        m_SuccessGetServerTime = true;
        BackendSaveData::Init();
    });
}

void BackendLogin::SetGameStartTimestamp() {
    // Until the old start stamp has been read, writing a new one would lose the time away that it
    // measures.
    if (!PlayerLoginIsValid() || m_AttemptToGetServerTime || !m_SuccessGetServerTime) return;
    // The device's own record of the same moment, which SecondsAway later holds against the
    // server's figure.
    CPlayerData::m_LastLocalExitTime = Time::UtcNow();
    Call(wire::SetGameStartTimestamp{});
}

void BackendLogin::OnReachNewDay() {
    CPlayerData::m_TotalWatchAdGemCount = 0;
    CPlayerData::m_CloudSaveCountdown = SaturatingSum(CPlayerData::m_CloudSaveCountdown, 1);
    m_CanClaimDailyReward = true;
    CEventManager::QueueEvent(CBackendEvent_NewDayCallback(m_CurrentDay));
}

void BackendLogin::OnReachNewMonth() {
    // The test answers later through its own event, so the steps below do not wait for it.
    TestConnectionValid();
    BackendFriendGroup::RemovePlayerTagServerCall("SuperPower");
    CEventManager::QueueEvent(CBackendEvent_NewMonthCallback());
}

}  // namespace mg
