/*
 * Shows the season's ranking and sends the player's waiting points to the backend. Opening the
 * page puts up the loading panel and asks for the board, and the answer arrives later as an event
 * that stores the entries, redraws the rows and hides the panel. The player's own row is drawn
 * apart, from the last known points plus those still waiting. It also runs the two information
 * pop-ups, which share one shop hold.
 */
#include "screens/season/LeaderboardScreen.h"

#include "cards/face/CardUI.h"
#include "core/audio/SoundManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/player/CPlayerData.h"
#include "core/ui/IndicatorManager.h"
#include "online/backend/BackendLogin.h"
#include "screens/season/LeaderboardUI.h"

namespace mg {
namespace {

// Fewer points wait for the next start.
constexpr int kPointsWorthSending = 100;

// Points not yet sent count at once: 1200 known and 30 waiting show as 1230. The sum is made in
// double so that it cannot overflow int.
int ShownPoints() { return ToInt(double{1} * CPlayerData::m_GlobalPoint + CPlayerData::m_GlobalPointCached); }

void SendPointsAbove(int threshold) {
    // The threshold itself is not enough: with 100, a cache of 100 waits and 101 is sent. With 0,
    // any points go and an empty cache sends nothing.
    if (CPlayerData::m_GlobalPointCached > threshold)
        BackendLogin::Server_AddGlobalPoint(CPlayerData::m_GlobalPointCached);
}

}  // namespace

void LeaderboardScreen::Start() {
    GenericSliderScreen::Start();
    m_LeaderboardUIList = CastUIListTo<LeaderboardUI>();
    ShowPlayer(kNoRank);
}

void LeaderboardScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    CEventManager::AddListener(this, &LeaderboardScreen::GetLeaderboardSuccess);
    CEventManager::AddListener(this, &LeaderboardScreen::OnPressBackButton);
}

void LeaderboardScreen::Init() {
    GenericSliderScreen::Init();
    SendPointsAbove(0);
}

void LeaderboardScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    IndicatorManager::HideAllIndicator();
    // Until the answer comes, the player's row shows the points without a rank.
    ShowPlayer(kNoRank);
    m_LoadingScreen->SetActive(true);
    BackendLogin::Backend_GetGlobalLeaderboard();
}

void LeaderboardScreen::GetLeaderboardSuccess(const CBackendEvent_GetLeaderboardSuccess& event) {
    // Results of other boards and failed requests leave the rows and the loading panel as they
    // are.
    if (event.m_LeaderboardType != ELeaderboardType::GlobalPoint || !event.m_IsSuccess) return;
    m_LoadingScreen->SetActive(false);
    // A success may carry no page, and then the rows from before stay.
    if (const auto& page = event.m_GetLeaderboardResult) {
        m_LeaderboardDataList.clear();
        for (const auto& [position, points, name, id] : page->entries) {
            m_LeaderboardDataList.push_back({position, points, name, id});
            // Has to happen before ArrangeUI, whose ShownPoints call builds on this figure.
            if (id == BackendLogin::m_PlayerBackendID) CPlayerData::m_GlobalPoint = points;
        }
        ArrangeUI();
    }
    SendPointsAbove(kPointsWorthSending);
    RestartScrolling();
}

void LeaderboardScreen::ArrangeUI() {
    const std::string& ownId = BackendLogin::m_PlayerBackendID;
    // The player's entry goes in without a rank and with the waiting points included, so it can
    // differ from what the backend returned.
    const auto entries =
        MergePlayer(m_LeaderboardDataList, {kNoRank, ShownPoints(), CPlayerData::GetPlayerName(), ownId});
    ReturnRowsToPool();
    // Bounded by both lists: 101 entries with 100 rows draw 100, and 20 entries leave the other
    // rows in the pool.
    for (std::size_t i = 0; i < std::min(entries.size(), m_LeaderboardUIList.size()); ++i) {
        const LeaderboardData& entry = entries[i];
        const bool isPlayer = entry.backendID == ownId;
        m_LeaderboardUIList[i]->UpdateUI(isPlayer, entry.position, entry.statValue,
                                         isPlayer ? CPlayerData::GetPlayerName() : entry.playerName);
        ShowRow(m_LeaderboardUIList[i]->GetNode());
        if (isPlayer) ShowPlayer(entry.position);
    }
}

void LeaderboardScreen::ShowPlayer(int position) {
    m_PlayerLeaderboardUI->UpdateUI(true, position, ShownPoints(), CPlayerData::GetPlayerName());
}

void LeaderboardScreen::OnPressInfoButton() {
    m_CardReward->SetCardUI(ChampionCardOf(CPlayerData::m_LeaderboardVersion));
    OpenInfo(*m_InfoScreen);
}

void LeaderboardScreen::OpenInfo(Node& screen) {
    SoundManager::GenericMenuOpen();
    screen.SetActive(true);
    // The hold keeps a callback with a reference to the pop-up's node, so the node must live until
    // CloseInfo releases the hold.
    m_InfoHold.Take([this, &screen] { CloseInfo(screen); });
}

void LeaderboardScreen::CloseInfo(Node& screen) {
    SoundManager::GenericMenuClose();
    screen.SetActive(false);
    m_InfoHold.Release();
}

void LeaderboardScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    if (event.m_IsAtMainMenu) return;
    // One press closes one pop-up, the general one first. With neither open, the press does
    // nothing here.
    if (m_InfoScreen->IsActiveSelf()) return OnPressCloseInfoScreen();
    if (m_InfoPointScreen->IsActiveSelf()) OnPressCloseInfoPointScreen();
}

}  // namespace mg
