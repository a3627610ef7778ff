/*
 * Leads the player from a question to a yes or no step, and from there to the store or a mail. It
 * opens after the offline report or on request, and ShowStep keeps at most one step visible. The
 * server's reply to a rating can arrive after the screen has closed, so showing the gems depends
 * on the stored reply and not on the open screen.
 */
#include "screens/menu/RateScreen.h"

#include "core/audio/SoundManager.h"
#include "core/content/Settings.h"
#include "core/events/FlowEvents.h"
#include "core/flow/CGameManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"
#include "screens/hud/GemReward.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {

void RateScreen::OnEnable() {
    CEventManager::AddListener(this, &RateScreen::OnCloseOfflineReportScreen);
    CEventManager::AddListener(this, &RateScreen::OnOpenRateScreen);
}

void RateScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void RateScreen::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    const auto doingWell = BigNumberValue::FromFloat(Settings::Get<float>("ratePromptCoins"));
    // Opens by itself only for a player who has not yet been through the prompt and has more coins
    // than the setting asks.
    if (!m_IsScreenOpen && !CPlayerData::m_HasRatedGame && CPlayerData::m_CoinValue.IsMoreThan(doingWell)) OpenScreen();
}

void RateScreen::OpenScreen() {
    if (!GameInstance::m_IsOnline) return;
    SoundManager::GenericMenuOpen();
    ShowStep(m_QuestionGrp);
    m_Hold.Take();
    m_IsScreenOpen = true;
}

void RateScreen::CloseScreen() {
    SoundManager::GenericConfirm();
    // Must come before ShowStep hides the groups, as the visible one tells which answer is
    // reported. Closing the yes step counts as a yes even without a visit to the store.
    OstrelAnalytic::RateGame(m_YesGrp->IsActiveSelf());
    // Set on every close, whatever the answer, so the offline report no longer brings the prompt
    // up.
    CPlayerData::m_HasRatedGame = true;
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    ShowStep(nullptr);
    m_IsScreenOpen = false;
}

void RateScreen::ShowStep(const Node* step) {
    // A null step matches none of the groups and so hides all three.
    for (Node* other : {m_QuestionGrp, m_YesGrp, m_NoGrp}) other->SetActive(other == step);
}

void RateScreen::GoToYesGroup() {
    SoundManager::GenericConfirm();
    ShowStep(m_YesGrp);
}

void RateScreen::GoToNoGroup() {
    SoundManager::GenericConfirm();
    ShowStep(m_NoGrp);
}

void RateScreen::OnPressRate() {
    BackendLogin::Server_RateGame(true, {std::string(kPaidReward), {}},
                                  {this, [this](const auto& answer) { ServerRateGameCallback(answer); }});
    CGameManager::GoToStoreLink();
    CloseScreen();
}

void RateScreen::OnPressFeedback() {
    Device::Get().OpenUrl(MailLink(Settings::Get<std::string>("feedbackAddress"), "Ravelmoor Feedback",
                                   "Feedback\r\nYour feedback here:."));
    CloseScreen();
}

void RateScreen::ServerRateGameCallback(const CBackendEvent_ServerRateGameCallback& answer) {
    m_IsRateSuccess = answer.m_IsSuccess;
    m_GemAmount = answer.m_GemAmount;
    // A failed call leads to a connection check and shows no gems.
    m_IsRateSuccess ? GiveReward() : BackendLogin::TestConnectionValid();
}

void RateScreen::OnApplicationPause(bool paused) {
    if (!paused && m_IsRateSuccess) GiveReward();
}

void RateScreen::GiveReward() {
    // The amount is tested first, so a reply without gems does not use up the one showing. After
    // that, m_HasGetGem turns repeated calls, such as those on resuming the game, into no-ops.
    if (m_GemAmount <= 0 || std::exchange(m_HasGetGem, true)) return;
    GameInstance::m_StopCoinGemTextLerp = false;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(m_GemAmount, false));
    ShowGemsFlying(m_GemAmount);
}

// Static, so a paid outcome can be applied without a RateScreen object. An outcome without gems
// leaves the rated flag as it was.
void RateScreen::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>&, bool mirrorsGems) {
    if (outcome.gems <= 0) return;
    MirrorGrantedGems(outcome.gems, mirrorsGems);
    CPlayerData::m_HasRatedGame = true;
}

}  // namespace mg
