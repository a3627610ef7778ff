/*
 * Decides whether the early supporter's gift is due, shows it and claims it from the backend. The
 * grant and its display are separate: ApplyPaidReward changes the player's data, while the answer
 * to the claim runs the animation, closes the dialog and starts placing the trophy.
 */
#include "screens/upgrade/EarlySupportRewardScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "core/ui/kit/Dialog.h"
#include "core/ui/kit/Kit.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "online/backend/BackendLogin.h"
#include "screens/hud/GemReward.h"
#include "screens/upgrade/MainCounterView.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Its place in the champion list marks the reward as claimed.
constexpr int kSpecialCard = -1;

Json RewardTerms() { return Json::Load(Paths::Content() / "rewards.json")["earlySupporter"]; }

bool IsDue() {
    if (CPlayerData::m_ClaimedEarlySupporterReward || !CPlayerData::m_HasFinishedTutorial) return false;
    // The card is a second sign of an earlier claim, beside the flag above.
    if (std::ranges::count(CPlayerData::m_ChampionCardCollectedList, kSpecialCard) > 0) return false;
    // Static, so the file is read for the deadline once, at the first call that gets this far.
    static const auto deadline = ParseIsoTime(RewardTerms()["firstLoginBefore"].As<std::string>());
    // A negative age means that the first login is not known yet. Its date could then lie before
    // the deadline by accident.
    const bool isFirstLoginKnown = GameInstance::m_PlayerAge >= 0;
    return isFirstLoginKnown && GameInstance::m_FirstLoginDateTime < deadline;
}

}  // namespace

void EarlySupportRewardScreen::Build() {
    using namespace kit;
    auto dialog =
        Dialog(Layer(GetNode(), UILayer::Notice, 15),
               {"Thank You!"_t,
                "model/objects/EarlyPlayerTrophy",
                "You were one of our first players. This trophy, a special card and these gems are yours."_t,
                {{"Later", "Later"_t, ButtonStyle::Neutral, [this] { CloseEarlySupportRewardScreen(); }},
                 {"Claim", "Claim"_t, ButtonStyle::Confirm, [this] { OnPressClaimEarlySupporterReward(); }}}});
    m_ScreenGroup = dialog.root;
    // Finds the button by the name given in the list of answers above, so the two must stay the
    // same.
    m_LaterButton = dialog.answers.GetNode().Find("Later");
    Price(dialog.body, Currency::Gems, Surface::Panel, TextStyle::Title)
        ->Set(GroupDigits(RewardTerms()["gems"].As<int>()));
}

void EarlySupportRewardScreen::CheckOpenEarlySupportScreen() {
    // The check for an open dialog keeps a repeated call from taking the hold and playing the
    // sound again.
    if (IsDue() && !m_ScreenGroup->IsActiveSelf()) ShowEarlySupportRewardScreen();
}

void EarlySupportRewardScreen::ShowEarlySupportRewardScreen() {
    ViewMainCounter({0, 0.08f, 0}, 22);
    m_Hold.Take();
    // Hidden anew at each opening, as a failed claim last time may have left it on show.
    m_LaterButton->SetActive(false);
    m_ScreenGroup->SetActive(true);
    SoundManager::GenericMenuOpen(1.2f);
}

void EarlySupportRewardScreen::CloseEarlySupportRewardScreen() {
    ShopGameMode::SetCameraUnfocus(0, false, true);
    m_Hold.Release();
    PlaceObjectManager::SetDontAllowTap();
    SoundManager::GenericMenuClose(1.2f);
    m_ScreenGroup->SetActive(false);
}

void EarlySupportRewardScreen::OnPressClaimEarlySupporterReward() {
    SoundManager::GenericConfirm();
    BackendLogin::Server_ClaimEarlySupporterReward(
        {std::string(kPaidReward), {}},
        {this, [this](const auto& answer) { OnClaimEarlySupporterRewardValidated(answer); }});
}

void EarlySupportRewardScreen::OnClaimEarlySupporterRewardValidated(
    const CBackendEvent_ValidateGemPurchaseCallback& answer) {
    // The call must have gone through and the claim been approved. Otherwise the dialog stays
    // open, so the player can try again or leave.
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess) return m_LaterButton->SetActive(true);
    // Here m_Cost is the number of gems received. They are just shown; ApplyPaidReward does the
    // counting.
    ShowGemsFlying(answer.m_Cost);
    // Closing comes before placing, because it unfocuses the camera and releases the hold, which
    // could disturb a placement already begun.
    CloseEarlySupportRewardScreen();
    PlaceObjectManager::Instance()->StartPlacingNewIAPBuilding(EPlacedObjectIndex::EarlyPlayerTrophy, 1);
}

// Static, so the reward can be applied without the dialog.
void EarlySupportRewardScreen::ApplyPaidReward(const PaidOutcome& outcome, const std::vector<int>&, bool mirrorsGems) {
    MirrorGrantedGems(outcome.gems, mirrorsGems);
    CPlayerData::AddSpecialEventCard(static_cast<EMonsterType>(kSpecialCard));
}

}  // namespace mg
