/*
 * Takes the player from last season's result to the new season. An event brings rank and season,
 * ShowGroup opens the matching results, and collecting sends a claim that is repeated on failure
 * until GrantReward or CloseScreen ends it. ApplyPaidReward is static and works without the
 * screen: it gets the card and the season back as the integers that SendClaim packed, and writes
 * them to the player data and both saves.
 */
#include "screens/season/MonthlyLeaderboardRewardScreen.h"

#include "cards/face/CardUI.h"
#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIText.h"
#include "online/backend/BackendLogin.h"
#include "online/backend/BackendSaveData.h"
#include "online/backend/UpdatingServerScreen.h"
#include "screens/hud/GemReward.h"
#include "screens/season/Season.h"

namespace mg {
namespace {

// Repeats after the first send, so a claim goes out six times at most.
constexpr int kRetries = 5;
constexpr int kNoCard = -1;

}  // namespace

void MonthlyLeaderboardRewardScreen::OnEnable() {
    CEventManager::AddListener(this, &MonthlyLeaderboardRewardScreen::ShowNewMonthLeaderboardScreen);
}

void MonthlyLeaderboardRewardScreen::OnDisable() { CEventManager::RemoveListeners(this); }

bool MonthlyLeaderboardRewardScreen::IsRanked() const { return m_Ranking >= 0 && m_Ranking < kRankedPlaces; }

void MonthlyLeaderboardRewardScreen::ShowNewMonthLeaderboardScreen(
    const CBackendEvent_ShowNewMonthLeaderboardScreen& event) {
    m_Ranking = event.m_Rank;
    m_LeaderboardVersion = event.m_Version;
    if (!CPlayerData::m_HasFinishedTutorial) return ShowGroup(nullptr);
    if (IsRanked()) return OpenTop100();
    // A negative stored season skips the results and claims at once; SendClaim then names no card,
    // because the rank is outside the top 100.
    if (CPlayerData::m_LeaderboardVersion < 0) return OnPressCollect();
    ShowGroup(m_NotTop100ScreenGrp);
}

void MonthlyLeaderboardRewardScreen::OpenTop100() {
    m_LastMonthRankText->SetText(fmt::format("#{}", m_Ranking + 1));
    m_GemRewardText->SetText(GroupDigits(GemsForPosition(m_Ranking)));
    // GrantReward reads the same stored season for the next card, so ApplyPaidReward has to raise
    // it in between or both would show the same card.
    m_RewardCardData = ChampionCardOf(CPlayerData::m_LeaderboardVersion);
    m_CardReward->SetCardUI(m_RewardCardData);
    ShowGroup(m_Top100ScreenGrp);
}

void MonthlyLeaderboardRewardScreen::OnPressCollect() {
    UpdatingServerScreen::OpenScreen();
    SoundManager::GenericConfirm();
    // Reset here and not in SendClaim, which the retries also go through; there it would restart
    // the count each time and never give up.
    m_FailAttempt = 0;
    SendClaim();
}

void MonthlyLeaderboardRewardScreen::SendClaim() {
    const int card = IsRanked() ? static_cast<int>(m_RewardCardData.monsterType) : kNoCard;
    BackendLogin::Server_ValidateMonthlyReward(
        m_Ranking, m_LeaderboardVersion + 1, {std::string(kPaidReward), {card, m_LeaderboardVersion + 1}},
        {this, [this](const auto& answer) { ValidateMonthlyRewardCallback(answer); }});
}

void MonthlyLeaderboardRewardScreen::ValidateMonthlyRewardCallback(
    const CBackendEvent_ValidateMonthlyRewardCallback& answer) {
    if (!answer.m_IsSuccess && m_FailAttempt++ < kRetries) {
        Log::Message("ValidateMonthlyRewardCallback failed");
        return SendClaim();
    }
    UpdatingServerScreen::CloseScreen();
    // A claim that did not get through is offered again at the next login.
    answer.m_IsSuccess ? GrantReward(answer.m_GemAmount) : CloseScreen();
}

void MonthlyLeaderboardRewardScreen::GrantReward(int gems) {
    m_NextCardReward->SetCardUI(ChampionCardOf(CPlayerData::m_LeaderboardVersion));
    ShowGroup(m_NewSeasonScreenGrp);
    ShowGemsFlying(gems);
}

void MonthlyLeaderboardRewardScreen::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>& args,
                                                     bool mirrorsGems) {
    MirrorGrantedGems(outcome.gems, mirrorsGems);
    // Same order as SendClaim packs them; at() throws when either is missing.
    const auto [card, season] = std::pair(args.at(0), args.at(1));
    if (card != kNoCard) CPlayerData::AddChampionCard(static_cast<EMonsterType>(card));
    // After a relaunch the server has told the new season already.
    CPlayerData::m_LeaderboardVersion = std::max(CPlayerData::m_LeaderboardVersion, season);
    // Points are cleared only when the server's count is 0 as well; otherwise the local ones stay.
    if (BackendLogin::m_GlobalPointServer == 0) CPlayerData::m_GlobalPoint = 0;
    // The server will not offer this season again, so the card must be in the save that goes up.
    CGameManager::Instance()->SaveGameData(true);
    BackendSaveData::SaveCloudData();
}

void MonthlyLeaderboardRewardScreen::OnPressViewCard() {
    m_ViewCardScreenGrp->SetActive(true);
    SoundManager::GenericConfirm();
    m_ViewCard->SetCardUI(m_RewardCardData);
    m_FoilTextAnim->Replay("FoilText");
}

void MonthlyLeaderboardRewardScreen::CloseScreen() {
    ShowGroup(nullptr);
    SoundManager::GenericMenuClose();
}

// A null group matches none of the three, so all of them close and the hold is released. The card
// view is not among them and is closed by its own button.
void MonthlyLeaderboardRewardScreen::ShowGroup(const Node* group) {
    for (Node* other : {m_Top100ScreenGrp, m_NotTop100ScreenGrp, m_NewSeasonScreenGrp})
        other->SetActive(other == group);
    if (!group) return m_Hold.Release();
    m_Hold.Take();
    SoundManager::GenericMenuOpen();
}

}  // namespace mg
