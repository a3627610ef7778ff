// The steps of the reveal, from the first tap to the count-up, and the look at a single card.

#include "cards/packs/CardCloseUp.h"
#include "cards/packs/CardGrid.h"
#include "cards/packs/FameTally.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/PackStage.h"
#include "cards/packs/PrizeCard.h"
#include "cards/ports/StarStream.h"
#include "core/audio/SoundManager.h"
#include "core/player/CPlayerData.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"

namespace mg {
namespace {

constexpr Vec3 kStarStreamMove{-2.3f, 0, 0};
constexpr float kStarStreamSeconds = 0.45f;
constexpr float kNewSoundDelay = 0.5f;
constexpr float kFirstRevealVolume = 0.4f;
constexpr float kLayoutInterval = 0.1f;
// The count-up starts as this card of the layout lands.
constexpr int kCountUpCard = 2;

constexpr float kGridInterval = 0.05f;
constexpr float kGridClosingDelay = 0.1f;
constexpr int kCardsPerDealSound = 3;
// Card 6 opens the third group of three, so its step is 2: volume 0.602 and pitch 1.004.
constexpr float kDealVolume = 0.6f, kDealVolumeStep = 0.001f, kDealPitchStep = 0.002f;

void PlayResultSound() { SoundManager::PlayAudio("SFX_CardReveal4", 0.6f, 1.2f); }

}  // namespace

// A press moves the opening on by one step, chosen by the state. The early return relies on the
// order of State: while several packs are being opened, presses before Counting are ignored, so
// they can't cut RevealGrid short.
void OpenPackCardScreen::OnPressButton() {
    if (!IsScreenOpen() || (m_IsOpeningMultiPack && m_State < State::Counting)) return;
    switch (m_State) {
        case State::PackShown: return TearPack();
        case State::CardFaceDown: return TurnCard();
        case State::CardFaceUp: return PutCardAway();
        case State::CardsSeen: return ShowFinalLayout();
        case State::Counting:
            m_Fame->JumpToEnd();
            m_State = State::Done;
            return;
        case State::Done: return EndOpening();
    }
}

// Takes the state to the point after the last card, so that OnPressButton goes straight to
// ShowFinalLayout. That in turn hides this button, so the layout isn't dealt a second time.
void OpenPackCardScreen::OnPressSkipAllButton() {
    m_State = State::CardsSeen;
    OnPressButton();
}

void OpenPackCardScreen::TearPack() {
    m_Stage->TearPack();
    Port<StarStream>::Get().SpawnParticleMove(kStarStreamMove, kStarStreamSeconds);
    m_GlowFadeIn->GetNode().SetActive(true);
    SoundManager::PlayAudio("SFX_PackOpening2");
    // With nothing rolled there is no card 0 for TurnCard to read, so the next press goes to the
    // final layout instead.
    m_State = m_RolledCardDataList.empty() ? State::CardsSeen : State::CardFaceDown;
}

void OpenPackCardScreen::TurnCard() {
    const int index = m_CurrentOpenedCardIndex;
    if (m_RolledCardDataList.at(index).isNew) SoundManager::PlayAudioDelayed("SFX_New", kNewSoundDelay);
    m_Stage->TurnCard(index);
    SoundManager::PlayAudio(fmt::format("SFX_CardReveal{}", index), index == 0 ? kFirstRevealVolume : 1);
    m_State = State::CardFaceUp;
}

void OpenPackCardScreen::PutCardAway() {
    m_Stage->PutCardAway(m_CurrentOpenedCardIndex++);
    // Set before the test below, because ShowFinalLayout moves the state on to Counting and a
    // later assignment would undo that. With four cards, putting away index 3 makes the index 4,
    // which ends the turning.
    m_State = State::CardFaceDown;
    if (m_CurrentOpenedCardIndex >= std::ssize(m_RolledCardDataList)) ShowFinalLayout();
}

void OpenPackCardScreen::ShowFinalLayout() {
    m_Stage->GetNode().SetActive(false);
    m_SkipAllBtn->SetActive(false);
    m_GlowFadeIn->GetNode().SetActive(true);
    m_Fame->Reset();
    m_ResultGrp->SetActive(true);
    m_WatchAdGrp->SetActive(true);
    // Until the tutorial is over, the disabled look covers the offer. Afterwards the waiting look
    // does, until RevealLayout has dealt the last card and hides it.
    m_CannotWatchAdBtnGrp->SetActive(!CPlayerData::m_HasFinishedTutorial);
    m_WatchAdLoadingBtnGrp->SetActive(CPlayerData::m_HasFinishedTutorial);
    m_State = State::Counting;
    m_Dealing = StartRoutine(RevealLayout());
    PlayResultSound();
}

// Walks the places of the layout, not the rolled cards, so the count-up starts even if fewer than
// three cards were rolled. The first place is filled without a wait, and the count-up begins at
// index 2, after two waits or 0.2 seconds.
Routine OpenPackCardScreen::RevealLayout() {
    for (int i = 0; i < std::ssize(m_AllEnterCardList); ++i) {
        if (i > 0) co_await Seconds(kLayoutInterval);
        if (i == kCountUpCard) StartCountUp();
        if (i < std::ssize(m_RolledCardDataList)) m_AllEnterCardList[i]->Show(m_RolledCardDataList[i]);
    }
    m_DimensionCardGlow->SetActive(m_HasFoilCard);
    m_WatchAdLoadingBtnGrp->SetActive(false);
}

Routine OpenPackCardScreen::RevealGrid() {
    m_Fame->Reset();
    m_ResultGrp->SetActive(true);
    m_GlowFadeIn->GetNode().SetActive(true);
    // A grant may hold more cards than the grid: all are recorded, and the first are dealt.
    const int shownCount = std::min(static_cast<int>(m_RolledCardDataList.size()), CardGrid::kCapacity);
    for (int i = 0; i < shownCount; ++i) {
        m_Grid->Deal(i, m_RolledCardDataList[i]);
        if (i % kCardsPerDealSound == 0) {
            const int step = i / kCardsPerDealSound;
            SoundManager::PlayAudio("SFX_PackOpening2", kDealVolume + step * kDealVolumeStep,
                                    1 + step * kDealPitchStep);
        }
        co_await Seconds(kGridInterval);
    }
    StartCountUp();
    m_WatchAdGrp->SetActive(true);
    // Reached only when the shown cards are all dealt; from here on OnPressButton accepts presses
    // for several packs too.
    m_State = State::Counting;
    co_await Seconds(kGridClosingDelay);

    PlayResultSound();
    m_DimensionCardGlow->SetActive(m_HasFoilCard);
    m_WatchAdLoadingBtnGrp->SetActive(false);
}

void OpenPackCardScreen::StartCountUp() {
    m_Fame->CountUp(m_TotalFameGet, [this] { m_State = State::Done; });
}

void OpenPackCardScreen::OnPressViewCardButton() {
    const std::optional<int> index = m_Grid->IndexAt(Input::PointerPosition());
    if (!index) return;
    // A grid cell past the last card acts like a press on the backdrop, while a press outside the
    // cells does nothing.
    if (*index < std::ssize(m_RolledCardDataList)) return ViewCard(*index);
    OnPressButton();
}

void OpenPackCardScreen::OnPressViewNextCard(bool isPrevious) {
    const int count = static_cast<int>(m_RolledCardDataList.size());
    // Adding count - 1 steps back without a negative remainder: with 4 cards, back from 0 gives 3
    // % 4 = 3, and forward from 3 gives 4 % 4 = 0.
    if (count > 0) ViewCard((m_CurrentViewCardIndex + (isPrevious ? count - 1 : 1)) % count);
}

void OpenPackCardScreen::ViewCard(int index) {
    const int count = static_cast<int>(m_RolledCardDataList.size());
    // A bad index or a card with no monster is refused before anything changes, so the current
    // view and its index stay.
    if (index < 0 || index >= count || m_RolledCardDataList[index].monsterType <= EMonsterType::None) return;
    m_CurrentViewCardIndex = index;
    m_ViewCardScreenGroup->Show(m_RolledCardDataList[index], index, count);
    SoundManager::GenericMenuOpen();
}

}  // namespace mg
