// The leaderboard: its page, the player's points and the turn of the season.

#include <algorithm>

#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "online/backend/BackendLogin.h"
#include "online/client/AnswerText.h"
#include "online/client/Call.h"
#include "wire/Functions.h"

namespace mg {
namespace {

constexpr float m_GlobalLeaderboardGetResetTime = 30;

void ReportPage(bool isSuccess, const std::optional<wire::Leaderboard>& page) {
    CEventManager::QueueEvent(CBackendEvent_GetLeaderboardSuccess(ELeaderboardType::GlobalPoint, isSuccess, page));
}

void WarnOfPageFailure(const wire::Error&) { Log::Warning("Something went wrong OnGetArenaTopLeaderboardFailure"); }

}  // namespace

// Sending a request closes the permission at once, so callers that ask while it runs, or before it
// is reopened, are answered from the cache and reported as a success.
void BackendLogin::Backend_GetGlobalLeaderboard() {
    if (!PlayerLoginIsValid()) return ReportPage(false, {});
    if (!std::exchange(m_CanGetGlobalLeaderboard, false)) return ReportPage(true, m_GlobalLeaderboardCachedData);
    Call(
        wire::GetLeaderboard{},
        [](const wire::Leaderboard& page) {
            Log::Message("OnGetArenaTopLeaderboardSuccess: {}", CGameManager::TotalGameSceneTime());
            m_GlobalLeaderboardCachedData = page;
            ReportPage(true, page);
        },
        [](const wire::Error& error) {
            // Reopened at once, so that the next caller sends a new request instead of being given
            // the cached page until the timer runs out.
            m_CanGetGlobalLeaderboard = true;
            WarnOfPageFailure(error);
            ReportPage(false, {});
        });
}

void BackendLogin::EvaluateLeaderboardReset() {
    if (m_CanGetGlobalLeaderboard) return;
    // Time counts only while requests are closed, and reopening by a failure or by accepted points
    // leaves the timer as it stands. Reopened that way at 12, the next closure lasts 18 rather
    // than 30.
    m_GlobalLeaderboardGetResetTimer += Time::Delta();
    if (m_GlobalLeaderboardGetResetTimer < m_GlobalLeaderboardGetResetTime) return;
    m_GlobalLeaderboardGetResetTimer = 0;
    m_CanGetGlobalLeaderboard = true;
}

void BackendLogin::GetPlayerLeaderboardStat() {
    if (!PlayerLoginIsValid()) return;
    // Lowered before sending, so that the loading gate waits for this answer and does not count an
    // earlier one.
    m_FinishGetPlayerLeaderboardStat = false;
    m_LeaderboardStatRetry.Sent();
    Call(
        wire::GetPlayerLeaderboardStat{},
        [](const wire::FunctionResult& result) {
            const auto text = result.Text();
            // An answer without a value is treated like an error: the flag stays down, and
            // ResendFailedReads asks again when the pause is over.
            if (!text) return m_LeaderboardStatRetry.Failed();
            m_LeaderboardStatRetry.Succeeded();
            m_FinishGetPlayerLeaderboardStat = true;
            // The value is "points" or "points_gems": "120_45" gives 120 points and a server
            // balance of 45, while "120" leaves the gems alone.
            const auto parts = Split(*text, '_');
            CPlayerData::m_GlobalPoint = m_GlobalPointServer = ReadInt(parts[0]);
            if (parts.size() > 1) {
                const int serverGems = Clamp(ReadInt(parts[1]), 0, CPlayerData::kMaxGems);
                // The larger balance stays, so this read can raise the gems but not lower them: 60
                // held against 45 from the server remains 60.
                CPlayerData::m_GemAmount = std::max(CPlayerData::m_GemAmount, serverGems);
            }
        },
        [](const wire::Error& error) {
            m_LeaderboardStatRetry.Failed();
            BackendClient::LogError(error);
        });
}

// One at a time: points stay in the cache until they are accepted, so a second send would count them again.
void BackendLogin::Server_AddGlobalPoint(int amount) {
    // The session is checked first, so the busy flag is not raised when nothing is sent. Both
    // handlers lower it again.
    if (!PlayerLoginIsValid() || std::exchange(m_IsAddingGlobalPoint, true)) return;
    Call(
        wire::AddGlobalPoint{amount},
        [amount](const wire::FunctionResult& result) {
            m_IsAddingGlobalPoint = false;
            const auto text = result.Text();
            if (!text) return;
            // No more than was sent can count as accepted: an answer of 50 to a send of 30 gives
            // 30, and a negative one gives 0.
            const int accepted = Clamp(ReadInt(*text), 0, amount);
            // The sum is formed as a double, since two large ints could overflow before ToInt
            // converts the result.
            CPlayerData::m_GlobalPoint = ToInt(double{1} * CPlayerData::m_GlobalPoint + accepted);
            // Subtracting keeps the points earned while the call ran: with 30 sent and accepted
            // and the cache now at 40, 10 remain for a later send.
            CPlayerData::m_GlobalPointCached = std::max(CPlayerData::m_GlobalPointCached - accepted, 0);
            // Lets the next request fetch a new page, because the cached one was read before these
            // points were accepted.
            m_CanGetGlobalLeaderboard = true;
        },
        [](const wire::Error& error) {
            m_IsAddingGlobalPoint = false;
            BackendClient::LogError(error);
        });
}

void BackendLogin::CheckGlobalLeaderboardVersion() {
    if (!PlayerLoginIsValid() || !CPlayerData::m_HasFinishedTutorial) return;
    Call(
        wire::GetLeaderboard{.maxCount = 1},
        [](const wire::Leaderboard& running) {
            // With season 8 running and 7 stored, season 7 is read. A version of 0 or below is
            // ignored, and equal versions mean that no season has turned.
            if (running.version > 0 && running.version != CPlayerData::m_LeaderboardVersion) {
                ReadLastSeason(running.version - 1);
            }
        },
        [](const wire::Error&) { Log::Warning("Something went wrong OnGetLeaderboardVersionFailure"); });
}

void BackendLogin::ReadLastSeason(int version) {
    Log::Message("new month leaderboard get previous {}", version);
    Call(
        wire::GetLeaderboard{.version = version},
        [](const wire::Leaderboard& page) {
            // Nobody scored: there is neither a result to show nor a reward to claim.
            if (page.entries.empty()) return;
            const auto own = std::ranges::find(page.entries, m_PlayerBackendID, &wire::LeaderboardEntry::playerId);
            // A player who is not on the page is reported with position -1, so the event still
            // goes out for a season in which others scored.
            const auto entry = own != page.entries.end() ? *own : wire::LeaderboardEntry{.position = -1};
            CEventManager::QueueEvent(
                CBackendEvent_ShowNewMonthLeaderboardScreen(entry.position, entry.statValue, page.version));
        },
        WarnOfPageFailure);
}

}  // namespace mg
