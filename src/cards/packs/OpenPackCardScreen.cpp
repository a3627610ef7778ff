// How an opening starts and ends, and what it gives the player.

#include "cards/packs/OpenPackCardScreen.h"

#include <algorithm>

#include "cards/packs/CardCloseUp.h"
#include "cards/packs/CardGrid.h"
#include "cards/packs/FameTally.h"
#include "cards/packs/PackDraw.h"
#include "cards/packs/PackStage.h"
#include "cards/packs/PrizeCard.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIText.h"
#include "online/ads/AdManager.h"
#include "online/backend/BackendLogin.h"
#include "online/services/OstrelAnalytic.h"
#include "shop/boosts/MagicItemManager.h"
#include "shop/offline/ports/CurrencyBurst.h"

namespace mg {
namespace {

// Used in whole-number division, so 37 fame is worth 3 points.
constexpr int kFamePerPoint = 10;

float FoilBoost() {
    return MagicItemManager::IsBoostActive(EMagicItem::MIFoil)
               ? MagicItemManager::GetBoostSpeedAmount(EMagicItem::MIFoil)
               : 0;
}

}  // namespace

void OpenPackCardScreen::OnEnable() {
    CEventManager::AddListener(this, &OpenPackCardScreen::CustomCallAddCardPack);
    CEventManager::AddListener(this, &OpenPackCardScreen::CPlayer_OnPressBackButton);
}

// Also drops the listener that OnPressWatchAd adds while an ad is running.
void OpenPackCardScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void OpenPackCardScreen::CustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& evt) {
    // Events carrying a different code index are not meant for this screen.
    if (evt.m_CodeIndex != kCardPackGrantCode) return;
    OpenScreen(evt.m_PackTypeIndex, evt.m_MultiPackOpen, evt.m_OpenAmount, evt.m_IsFoilPack);
}

void OpenPackCardScreen::CPlayer_OnPressBackButton(const CEventPlayer_OnPressBackButton&) {
    // Back closes only the close-up and never the opening, whose fame is paid in EndOpening.
    m_ViewCardScreenGroup->Close();
}

void OpenPackCardScreen::OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isFoilPack) {
    const auto packType = static_cast<ECollectionPackType>(packTypeIndex);
    // Checked before anything changes, so a pack type without cards leaves a running opening
    // untouched.
    if (InventoryBase::GetCardExpansionType(packType) == ECardExpansionType::None) {
        return Log::Warning("Pack type {} holds no cards", packTypeIndex);
    }
    // A grant may arrive in the middle of another opening, whose fame is still owed.
    if (IsScreenOpen()) EndOpening();

    m_CollectionPackType = packType;
    m_IsFoilPack = isFoilPack;
    m_IsOpeningMultiPack = multiPackOpen;
    // Must follow the three assignments above, because it reads the pack type and the multi-pack
    // flag. It also zeroes the fame, so EndOpening has to have paid the earlier opening by now.
    ResetScreen();

    if (multiPackOpen) {
        m_RolledCardDataList.clear();
        // The list is cleared once and each pack is appended, so all the packs are recorded and
        // dealt as a single list.
        for (int i = 0; i < openAmount; ++i) {
            GetPackContent(false);
            CPlayerData::m_PackOpenCount = SaturatingSum(CPlayerData::m_PackOpenCount, 1);
        }
        OpenMultiPackScreen(openAmount);
    } else {
        GetPackContent(true);
        OpenSinglePackScreen();
        CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OnStartOpenCardPack));
    }
}

void OpenPackCardScreen::ResetScreen() {
    m_State = State::PackShown;
    m_CurrentOpenedCardIndex = 0;
    m_HasGetDoubleFame = false;
    m_HasFoilCard = false;
    m_TotalFameGet = 0;

    const EItemType item = InventoryBase::CollectionPackTypeToItemTypePack(m_CollectionPackType, false);
    m_PackNameText->SetText(InventoryBase::GetItemData(item).name);
    m_Stage->GetNode().SetActive(!m_IsOpeningMultiPack);
    m_SkipAllBtn->SetActive(!m_IsOpeningMultiPack);
    m_TapToContinueText->SetEnabled(!m_IsOpeningMultiPack);
    m_AllEnterCardGrp->SetActive(!m_IsOpeningMultiPack);
    m_Grid->GetNode().SetActive(m_IsOpeningMultiPack);
    // These stay hidden at the start of both kinds of opening, while the nodes above are chosen by
    // kind.
    for (Node* hidden :
         {&m_GlowFadeIn->GetNode(), m_DimensionCardGlow, m_ResultGrp, m_WatchAdGrp, m_CannotWatchAdBtnGrp}) {
        hidden->SetActive(false);
    }
    for (PrizeCard* view : m_AllEnterCardList) view->Hide();
}

void OpenPackCardScreen::GetPackContent(bool clearList) {
    if (clearList) m_RolledCardDataList.clear();
    // During the tutorial the pack is a set one, and its type, the foil flag and the boost play no
    // part.
    if (!CPlayerData::m_HasFinishedTutorial) {
        std::ranges::copy(PackDraw::TutorialPack(), std::back_inserter(m_RolledCardDataList));
        return;
    }
    for (const CardData& card : PackDraw(m_CollectionPackType).Draw(m_IsFoilPack, FoilBoost())) {
        // Stays true once set, so one foil card in any of the packs is enough.
        m_HasFoilCard |= card.isFoil;
        m_RolledCardDataList.push_back(card);
    }
}

// Gives the cards to the player and totals their fame before anything is revealed. It writes isNew
// into the list itself, so it has to run before the list goes to the stage or the grid.
void OpenPackCardScreen::RecordCards() {
    for (CardData& card : m_RolledCardDataList) {
        CPlayerData::AddCard(card, 1);
        // The card has already been added, so an amount of 1 means the player had none before. If
        // an opening holds two copies of an unowned card, the first reads 1 and is new, and the
        // second reads 2 and is not.
        card.isNew = card.monsterType > EMonsterType::None && CPlayerData::GetCardAmount(card) == 1;
        m_TotalFameGet += CPlayerData::GetCardFameAmount(card);
    }
    // Once for the fame, and once for its doubling.
    CPlayerData::AddGlobalPointCache(m_TotalFameGet / kFamePerPoint);
    // Rounded down before doubling: 37 fame gives 3 + 3 = 6 points, not the 7 that 74 would give.
    CPlayerData::AddGlobalPointCache(m_TotalFameGet / kFamePerPoint);
}

void OpenPackCardScreen::OpenSinglePackScreen() {
    RecordCards();
    SoundManager::PlayAudio("SFX_Popup");
    ShowScreenGroup();
    m_Stage->ShowPack(m_CollectionPackType, m_IsFoilPack, m_RolledCardDataList);
}

void OpenPackCardScreen::OpenMultiPackScreen(int openAmount) {
    RecordCards();
    m_Grid->Prepare(m_CollectionPackType, openAmount, static_cast<int>(m_RolledCardDataList.size()));
    ShowScreenGroup();
    // The handle is kept so that EndOpening can stop the dealing halfway.
    m_Dealing = StartRoutine(RevealGrid());
}

void OpenPackCardScreen::ShowScreenGroup() {
    // Paired with the release in EndOpening. OpenScreen ends a running opening first, so the hold
    // is not taken twice.
    m_Hold.Take();
    m_ScreenGrp->SetActive(true);
}

void OpenPackCardScreen::GetDoubleFame() {
    // The flag makes the doubling happen once per opening: 120 becomes 240 and stays there, though
    // both a finished ad and EndOpening call this.
    if (!std::exchange(m_HasGetDoubleFame, true)) m_TotalFameGet *= 2;
}

// Doubles before paying, so the full amount goes out with or without an ad. The dealing and the
// count are stopped before the screen is hidden, and resetting the tally does not run its
// callback.
void OpenPackCardScreen::EndOpening() {
    GetDoubleFame();
    m_Dealing.Stop();
    m_Fame->Reset();
    m_ViewCardScreenGroup->GetNode().SetActive(false);
    m_ScreenGrp->SetActive(false);
    m_Hold.Release();

    CEventManager::QueueEvent(CEventPlayer_AddFame(m_TotalFameGet, false));
    Port<CurrencyBurst>::Get().StartSpawn(ECurrencyType::FamePoint, m_TotalFameGet, false, true);
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OnEndOpenCardPack));
    // Only now, because a failed probe may restart the game, and that would cost the player the fame.
    if (!GameInstance::m_IsOnline) BackendLogin::TestConnectionValid();
}

void OpenPackCardScreen::OnPressWatchAd() {
    if (m_IsWatchingAd) return;
    SoundManager::GenericConfirm();
    // Registered before the ad is shown, so a result that arrives during the call is still
    // received.
    CEventManager::AddListener(this, &OpenPackCardScreen::CPlayer_OnFinishedOstrelWatchAd);
    AdManager::ShowAd(AdIndex::kDoubleFame);
    // Asked afterwards, so the flag stays false and the button usable if no ad is running once the
    // call returns.
    m_IsWatchingAd = AdManager::IsWatchingAd();
}

void OpenPackCardScreen::CPlayer_OnFinishedOstrelWatchAd(const CEventPlayer_FinishedOstrelWatchAd& evt) {
    CEventManager::RemoveListener(this, &OpenPackCardScreen::CPlayer_OnFinishedOstrelWatchAd);
    m_IsWatchingAd = false;
    // The listener and the flag are cleared even when a different ad has finished, but only this
    // screen's ad earns the doubling.
    if (evt.m_AdIndex != AdIndex::kDoubleFame) return;
    OstrelAnalytic::FinishWatchAdDoubleFame();
    GetDoubleFame();
    // Set before the simulated tap, so that OnPressButton handles it as a tap on a finished
    // opening, whatever step the player had reached.
    m_State = State::Done;
    OnPressButton();
}

}  // namespace mg
