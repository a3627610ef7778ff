/*
 * Offers the daily gems and claims them from the server. Three events lead to the same check,
 * which shows the shop button; the button opens the pop-up, and either answer in it ends in one
 * claim request. The server's answer then hides the button, starts the gem display and closes the
 * pop-up, while ApplyPaidReward separately closes the day's claim and mirrors the gems.
 */
#include "screens/offers/DailyRewardScreen.h"

#include "core/audio/SoundManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "online/ads/AdManager.h"
#include "online/backend/BackendLogin.h"
#include "screens/hud/GemReward.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

void DailyRewardScreen::OnEnable() {
    CEventManager::AddListener(this, &DailyRewardScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &DailyRewardScreen::NewDayCallback);
    CEventManager::AddListener(this, &DailyRewardScreen::OnTutorialFinished);
    CEventManager::AddListener(this, &DailyRewardScreen::OnPressBackButton);
}

void DailyRewardScreen::OnDisable() { CEventManager::RemoveListeners(this); }

// Login data, a new day and the tutorial's end may come in any order, so each runs the full check
// and the last to arrive shows the button. This never hides it; a successful claim does.
void DailyRewardScreen::ShowButtonIfDue() {
    if (BackendLogin::m_CanClaimDailyReward && CPlayerData::m_HasFinishedTutorial) m_DailyRewardBtn->SetActive(true);
}

void DailyRewardScreen::OpenScreen() {
    if (!GameInstance::m_IsOnline || !BackendLogin::m_CanClaimDailyReward) return;
    SoundManager::GenericMenuOpen();
    // The hold gets a way to close this screen, and CloseScreen gives the hold back.
    m_Hold.Take([this] { CloseScreen(); });
    m_ScreenGroup->SetActive(true);
}

void DailyRewardScreen::CloseScreen() {
    // The back button is heard while the pop-up is closed too; without this test it would play the
    // sound and release a hold that was not taken.
    if (!m_ScreenGroup->IsActiveSelf()) return;
    SoundManager::GenericConfirm();
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    m_ScreenGroup->SetActive(false);
}

void DailyRewardScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton&) { CloseScreen(); }

void DailyRewardScreen::OnPressClaimReward() {
    SoundManager::GenericConfirm();
    PlaceObjectManager::SetDontAllowTap();
    SendClaim();
}

void DailyRewardScreen::OnPressWatchAd() {
    PlaceObjectManager::SetDontAllowTap();
    if (m_IsWatchingAd) return;
    SoundManager::GenericConfirm();
    // Listening starts before the ad does, so that even an immediate finish is heard.
    CEventManager::AddListener(this, &DailyRewardScreen::OnFinishedOstrelWatchAd);
    AdManager::ShowAd(AdIndex::kDailyBonus);
    // Asks the manager instead of assuming success: if no ad started, the flag stays false and the
    // button still works.
    m_IsWatchingAd = AdManager::IsWatchingAd();
}

void DailyRewardScreen::OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& evt) {
    CEventManager::RemoveListener(this, &DailyRewardScreen::OnFinishedOstrelWatchAd);
    m_IsWatchingAd = false;
    // The end of another placement's ad clears the flag but claims nothing.
    if (evt.m_AdIndex == AdIndex::kDailyBonus) SendClaim();
}

// Either button earns the advertisement's amount.
void DailyRewardScreen::SendClaim() {
    BackendLogin::Server_ClaimDailyReward(
        true, {std::string(kPaidReward), {}},
        {this, [this](const auto& answer) { ServerClaimDailyRewardCallback(answer); }});
}

void DailyRewardScreen::ServerClaimDailyRewardCallback(const CBackendEvent_ServerClaimDailyRewardCallback& answer) {
    // On failure the button and the pop-up stay as they are, so the player can claim again.
    if (!answer.m_IsSuccess) return BackendLogin::TestConnectionValid();
    m_DailyRewardBtn->SetActive(false);
    GameInstance::m_StopCoinGemTextLerp = false;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(answer.m_GemAmount, false));
    ShowGemsFlying(answer.m_GemAmount);
    CloseScreen();
}

// Static, so it needs no screen. Clearing the flag makes both ShowButtonIfDue and OpenScreen
// refuse until it is set again.
void DailyRewardScreen::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>&, bool mirrorsGems) {
    BackendLogin::m_CanClaimDailyReward = false;
    MirrorGrantedGems(outcome.gems, mirrorsGems);
}

}  // namespace mg
