/*
 * Runs the screen on which cards from the album are put up for sale and priced, and pays out when
 * one is sold. The slots themselves live in CPlayerData; the screen keeps just the selected index
 * and a price being edited. A slot is selected, filled through the album by OnCardSelected, and
 * then priced: the wheels change only m_CurrentPriceTemp, which reaches the slot on confirmation.
 * Whatever changes a slot must refresh the large view and the tiles afterwards, as neither follows
 * the data by itself.
 */
#include "cards/sale/SaleCardDisplayScreen.h"

#include "cards/album/CollectionScreen.h"
#include "cards/album/CollectionSortingScreen.h"
#include "cards/face/CardUI.h"
#include "cards/sale/SalesCardUI.h"
#include "cards/sale/SetPriceUI.h"
#include "core/audio/SoundManager.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "shop/customers/CustomerManager.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// Stands in as the time limit until a price is confirmed and gives the slot a real one.
constexpr float kUnpricedMaxTime = 1'000'000;
constexpr int kRandomPriceEnd = 999;

}  // namespace

SaleCardDisplayScreen::SaleCardDisplayScreen(CollectionScreen& album, DisplayCaseWorldCardUI& worldCards)
    : m_CollectionScreen(album), m_WorldCards(worldCards) {
    album.SetAsSelectionScreen(*this);
}

// The booster's power is a float, hence the rounding. At 0 even the first slot is locked, which
// OpenScreen checks.
int SaleCardDisplayScreen::UnlockedSlotCount() {
    return RoundToInt(PlaceObjectManager::GetGlobalBoosterPower(EBoosterEffect::SellCardLimit));
}

void SaleCardDisplayScreen::OnEnable() {
    CEventManager::AddListener(this, &SaleCardDisplayScreen::OnFinishBackendDataLoading);
    CEventManager::AddListener(this, &SaleCardDisplayScreen::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &SaleCardDisplayScreen::OnPressBackButton);
}

void SaleCardDisplayScreen::OnDisable() { CEventManager::RemoveListeners(this); }

void SaleCardDisplayScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    if (!m_HasInit) Init();
}

void SaleCardDisplayScreen::Init() {
    m_HasInit = true;
    RefreshTiles();
}

// The slots' clocks run whether or not the screen is open. Taking off 1 instead of resetting keeps
// the remainder, so no time is lost: 1.3 leaves 0.3. A long frame counts one second and the
// following frames catch up.
void SaleCardDisplayScreen::Update() {
    if (m_IsScreenOpen) ShopHold::KeepStill();
    m_SecondTimer += Time::Delta();
    if (m_SecondTimer < 1) return;
    m_SecondTimer -= 1;
    for (SaleCardData& slot : CPlayerData::m_SaleCardDataList) slot.timePassed += 1;
}

void SaleCardDisplayScreen::OpenScreen() {
    PlaceObjectManager::Instance()->ExitEditMode(false);
    CustomerManager::Instance()->OnEditModeExit();
    // A selection is made before the group is shown, so the screen never appears with the slot
    // chosen last time.
    OnPressSelectDisplay(0, UnlockedSlotCount() <= 0);
    RefreshTiles();
    m_IsScreenOpen = true;
    m_SetPriceScreen->SetActive(false);
    m_ScreenGroup->SetActive(true);
    SoundManager::GenericMenuOpen();
    // Taken here and released in CloseScreen, just as the canvas group hidden below is shown again
    // there. The two methods must stay a pair.
    m_Hold.Take([this] { CloseScreen(); });
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(false));
}

void SaleCardDisplayScreen::CloseScreen() {
    // Leaves everything as it is, the hold included, so a refused press can simply be repeated.
    if (!TouchManager::AllowsButtonPress()) return;
    m_IsScreenOpen = false;
    m_Hold.Release();
    SoundManager::GenericMenuClose();
    m_ScreenGroup->SetActive(false);
    PlaceObjectManager::SetDontAllowTap();
    PlaceObjectManager::UpdateSellCardCountUI();
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(true));
}

// Closes one layer for each press, from the top down: sorting, album, price editor and finally the
// screen itself. A different order would close a layer beneath one that is still open.
void SaleCardDisplayScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    if (event.m_IsAtMainMenu || !m_IsScreenOpen) return;
    if (m_CollectionScreen.SortingScreen().IsShown()) return m_CollectionScreen.SortingScreen().CloseScreen();
    if (m_CollectionScreen.IsScreenOpen()) return m_CollectionScreen.CloseSelectionScreen();
    if (m_SetPriceScreen->IsActiveSelf()) return OnPressCancelEditPriceScreen();
    CloseScreen();
}

// The price is read before the cards are removed, while the slot still holds it. The
// multiplication works on a copy and leaves the slot's price alone: 2 cards at 20 with a
// multiplier of 1.5 pay 60.
BigNumberValue SaleCardDisplayScreen::OnCardSold(int index, int amount) {
    BigNumberValue coins = CPlayerData::m_SaleCardDataList.at(index).GetPrice();
    coins.MultiplyValue(static_cast<float>(amount) * CPlayerData::GetEarningMultiplier());
    CEventManager::QueueEvent(CEventPlayer_AddCoin(coins, true));
    CPlayerData::RemoveSaleCardAmount(index, amount);
    RefreshSelectedSlot();
    RefreshTiles();
    return coins;
}

// Throws when the selected index is outside the list. The slot is the player's own data and not a
// copy, so changes to it take effect at once.
SaleCardData& SaleCardDisplayScreen::SelectedSlot() const {
    return CPlayerData::m_SaleCardDataList.at(m_CurrentSelectedIndex);
}

// The index counts from 0 and the title from 1. A locked slot is selected like the others, with
// the lock laid over it.
void SaleCardDisplayScreen::OnPressSelectDisplay(int index, bool isLocked) {
    m_CurrentSelectedIndex = index;
    m_DisplayLockedGrp->SetActive(isLocked);
    for (int i = 0; i < kSlotCount; ++i) m_SalesCardUIDisplayList[i]->SetSelectionVisibility(i == index);
    m_NameText->SetText(fmt::format("{} {}", Translate("Card"_t), index + 1));
    RefreshSelectedSlot();
}

void SaleCardDisplayScreen::OnPressEditCard() { m_CollectionScreen.OpenScreenToFirstAvailableCard(); }

// The old card goes back to the album before the slot is overwritten, or it would be lost. The new
// one is taken out of the album in turn, so the number of cards stays the same. The price starts
// again from nothing, since the old one belonged to another card.
void SaleCardDisplayScreen::OnCardSelected(const CardData& cardData) {
    ReturnCardToAlbum();
    CPlayerData::SetSaleCardIndex(m_CurrentSelectedIndex, cardData, 1);
    CPlayerData::SetSaleCardMaxTime(m_CurrentSelectedIndex, kUnpricedMaxTime);
    CPlayerData::ReduceCard(cardData, 1);
    CPlayerData::SetSaleCardPrice(m_CurrentSelectedIndex, {});
    SelectedSlot().GetSellChance({});

    m_CollectionScreen.CloseSelectionScreen();
    SoundManager::GenericConfirm();
    RefreshSelectedSlot();
    RefreshTiles();
}

// The card must be returned first, because the return reads the card and the amount that the next
// call removes. Unlike a sale it pays nothing.
void SaleCardDisplayScreen::OnPressRemove() {
    SoundManager::GenericConfirm();
    ReturnCardToAlbum();
    CPlayerData::RemoveSaleCardAmount(m_CurrentSelectedIndex, SelectedSlot().amount);
    RefreshSelectedSlot();
    RefreshTiles();
}

// Only adds to the album and leaves the slot filled, so the caller must overwrite or empty the
// slot right after, or the card would exist twice. On an empty slot it does nothing.
void SaleCardDisplayScreen::ReturnCardToAlbum() const {
    const SaleCardData& slot = SelectedSlot();
    if (slot.HasCard()) CPlayerData::AddCard(*slot.cardData, slot.amount);
}

void SaleCardDisplayScreen::RefreshTiles() const {
    for (SalesCardUI* tile : m_SalesCardUIDisplayList) tile->UpdateSaleCardUI();
}

// An empty slot leaves the last face in the view but shows it as not unlocked. The buttons for
// setting and removing a card exclude each other.
void SaleCardDisplayScreen::RefreshSelectedSlot() const {
    const SaleCardData& slot = SelectedSlot();
    if (slot.HasCard()) m_CardUIDisplay->SetCardUI(*slot.cardData);
    m_CardUIDisplay->SetIsUnlocked(slot.HasCard());
    m_DisabledEditPriceGrp->SetActive(!slot.HasCard());
    m_SetCardBtn->SetActive(!slot.HasCard());
    m_RemoveCardBtn->SetActive(slot.HasCard());
    m_PriceText->SetText(sale::PriceText(slot.GetPrice()));
    m_SellCardChanceText->SetText(GetSellChanceString(slot.GetPrice()));
}

// Previews the chance for the price given, which during editing is not yet the slot's own.
std::string SaleCardDisplayScreen::GetSellChanceString(BigNumberValue price) const {
    return SelectedSlot().HasCard() ? sale::ChanceText(SelectedSlot().PreviewSellChance(price)) : "-";
}

// Takes the card from the large view, which therefore has to be up to date with the selected slot.
void SaleCardDisplayScreen::OnPressEditPrice() {
    SoundManager::GenericMenuOpen();
    m_SetPriceCardUIDisplay->SetCardUI(m_CardUIDisplay->GetCardData());
    ShowEditedPrice(SelectedSlot().GetPrice());
    m_SetPriceScreen->SetActive(true);
}

// The one way to change the draft price, so that the wheels and the chance always agree with it.
// Nothing is stored in the slot.
void SaleCardDisplayScreen::ShowEditedPrice(BigNumberValue price) {
    m_CurrentPriceTemp = price;
    for (SetPriceUI* wheel : m_PriceUIList) wheel->SetPriceText(price);
    m_SellCardChanceText2->SetText(GetSellChanceString(price));
}

void SaleCardDisplayScreen::OnPressWheel(sale::Wheel wheel, int step) {
    SoundManager::GenericConfirm();
    ShowEditedPrice(sale::Turned(m_CurrentPriceTemp, wheel, step));
}

void SaleCardDisplayScreen::OnPressResetPrice() {
    SoundManager::GenericConfirm();
    ShowEditedPrice({});
}

void SaleCardDisplayScreen::OnPressRandomPrice() {
    SoundManager::GenericConfirm();
    // A whole number without a suffix.
    ShowEditedPrice({.value = static_cast<float>(Random::Range(1, kRandomPriceEnd))});
}

// The draft is simply left behind; OnPressEditPrice replaces it with the slot's price next time.
void SaleCardDisplayScreen::OnPressCancelEditPriceScreen() {
    SoundManager::GenericMenuClose();
    m_SetPriceScreen->SetActive(false);
}

void SaleCardDisplayScreen::OnPressConfirmEditPriceScreen() {
    BigNumberValue price = m_CurrentPriceTemp;
    // Without a suffix the lowest price is 1, so 0.55 becomes 1. 0.55K is left alone, and so is 0.
    if (price.notation == ENumberNotation::None && price.value > 0) price.value = std::max(price.value, 1.f);
    CPlayerData::SetSaleCardPrice(m_CurrentSelectedIndex, price);
    // The time limit follows from the chance and the chance from the price, so the three steps
    // keep this order.
    const float sellChance = SelectedSlot().GetSellChance(price);
    CPlayerData::SetSaleCardMaxTime(m_CurrentSelectedIndex, SaleCardData::GetMaxTime(sellChance));

    SoundManager::GenericMenuClose();
    m_SetPriceScreen->SetActive(false);
    RefreshSelectedSlot();
    m_SalesCardUIDisplayList[m_CurrentSelectedIndex]->UpdateSaleCardUI();
}

}  // namespace mg
