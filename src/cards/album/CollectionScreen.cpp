/*
 * Runs the main album, which shows one expansion at a time. ShowExpansion picks the expansion and
 * its page count, SortAndShow orders its positions, and ShowPage draws twelve of them from
 * m_SortedIndexList. The chosen order is kept per expansion in the player data and read again
 * whenever that expansion is shown. Once an owner is set, a tapped card goes to it, and the back
 * key and the shop's canvas are left to it on closing.
 */
#include "cards/album/CollectionScreen.h"

#include <algorithm>

#include "cards/album/AlbumOrder.h"
#include "cards/album/CollectionSortingScreen.h"
#include "cards/album/ICollectionSelectScreen.h"
#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "shop/ShopGameMode.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

Term TitleOf(ECardExpansionType expansion) {
    if (expansion == ECardExpansionType::CatJob) return "Brambleton"_t;
    if (expansion == ECardExpansionType::FantasyRPG) return "Sorrelwyn RPG"_t;
    return Term(EnumName(expansion));
}

// Returns a reference into the player's list, so assigning to it stores the order. With 2 entries
// and ordinal 3 the list grows to 4, the new ones being 0. Use the reference at once, since a
// later resize can leave it dangling.
int& StoredOrder(ECardExpansionType expansion) {
    // A save may hold fewer entries than there are expansions.
    auto& orders = CPlayerData::m_CollectionSortingMethodIndexList;
    if (std::ssize(orders) <= Ordinal(expansion)) orders.resize(Ordinal(expansion) + 1);
    return orders[Ordinal(expansion)];
}

}  // namespace

void CollectionScreen::SetAsSelectionScreen(ICollectionSelectScreen& owner) {
    m_CollectionSelectParent = &owner;
    m_HeadingText->SetText("Choose a Card"_t);
}

void CollectionScreen::OpenScreen() {
    PlaceObjectManager::SetDontAllowTap();
    if (m_IsScreenOpen) return CloseScreen();

    // The unlock flags must be filled before ShowExpansion, which reads them for the lock, the
    // sort button and the arrows.
    m_IsExpansionUnlocked.clear();
    for (const ECardExpansionType expansion : InventoryBase::GetShownCardExpansionType()) {
        m_IsExpansionUnlocked.push_back(InventoryBase::IsExpansionUnlocked(expansion));
    }
    ShowExpansion(0);
    m_CollectionSortingScreen->Hide();
    Show();
    CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(false));
}

void CollectionScreen::OpenScreenToFirstAvailableCard() {
    OpenScreen();
    const auto owned = std::ranges::find_if(
        m_SortedIndexList, [this](int position) { return album::AmountAt(m_ExpansionType, position) > 0; });
    // Finds the first owned card in the current order and turns to its page: place 30 is on page
    // 30 / 12 + 1 = 3. With no card owned, place 0 leads to page 1.
    const auto place = owned == m_SortedIndexList.end() ? 0 : owned - m_SortedIndexList.begin();
    m_CurrentIndex = static_cast<int>(place) / album::kPageSize + 1;
    ShowPage();
}

void CollectionScreen::CloseScreen() {
    PlaceObjectManager::SetDontAllowTap();
    if (!TouchManager::AllowsButtonPress()) return;
    // An owner's screen still covers the shop.
    if (m_IsScreenOpen && !m_CollectionSelectParent) {
        CEventManager::QueueEvent(CEventPlayer_SetCanvasGroupVisibility(true));
    }
    SoundManager::GenericMenuClose();
    Hide();
}

void CollectionScreen::OnBack() {
    // With an owner the back key does nothing here. Otherwise the first press closes the sorting
    // pop-up if it is up, and the next one closes the album.
    if (m_CollectionSelectParent) return;
    m_CollectionSortingScreen->IsShown() ? m_CollectionSortingScreen->CloseScreen() : AlbumScreen::OnBack();
}

void CollectionScreen::TurnPages(int count) {
    // Steps of ten stop at the ends: ten back from page 4 gives page 1.
    const int page = std::clamp(m_CurrentIndex + count, 1, m_MaxPage);
    if (std::exchange(m_CurrentIndex, page) == page) return;
    ShowPage();
    SoundManager::GenericConfirm();
}

void CollectionScreen::SwitchExpansion(int step) {
    const int count = static_cast<int>(m_IsExpansionUnlocked.size());
    // Adding the count keeps the sum from going negative: with 4 expansions, one step back from 0
    // gives (0 - 1 + 4) % 4 = 3.
    ShowExpansion((m_CurrentPageIndex + step + count) % count);
    SoundManager::GenericConfirm();
}

void CollectionScreen::ShowExpansion(int index) {
    m_CurrentPageIndex = index;
    const ECardExpansionType expansion = InventoryBase::GetShownCardExpansionType().at(index);
    // The page goes back to 1 only when the expansion really changes, so reopening on the same one
    // keeps the player's place.
    if (std::exchange(m_ExpansionType, expansion) != expansion) m_CurrentIndex = 1;
    m_TitleText->SetText(TitleOf(expansion));
    m_MaxPage = album::PositionCount(expansion) / album::kPageSize;
    // This already draws the page, so the expansion, page and page count have to be set above it.
    SortAndShow(static_cast<ECollectionSortingType>(StoredOrder(expansion)));

    m_AlbumLockGrp->SetActive(!m_IsExpansionUnlocked[index]);
    m_SortButton->SetActive(m_IsExpansionUnlocked[index]);
    UpdateSwitchArrows();
}

void CollectionScreen::UpdateSwitchArrows() {
    using enum kit::ButtonStyle;
    const int last = static_cast<int>(m_IsExpansionUnlocked.size()) - 1;
    m_CurrentPageText->SetText(fmt::format("{}/{}", m_CurrentPageIndex + 1, last + 1));
    for (const auto* arrow : {m_PageBackBtn, m_PageNextBtn}) arrow->GetNode().SetActive(last > 0);
    // A grey arrow still wraps round to the other end.
    m_PageBackBtn->SetStyle(m_CurrentPageIndex > 0 ? Brand : Disabled);
    m_PageNextBtn->SetStyle(m_CurrentPageIndex < last ? Brand : Disabled);
}

void CollectionScreen::OnPressOpenSortingScreen() { m_CollectionSortingScreen->OpenScreen(*this, m_SortingType); }

void CollectionScreen::OnPressSwitchSortingMethod(ECollectionSortingType order) {
    SoundManager::GenericConfirm();
    // Stored before the redraw, so that ShowExpansion finds the same order when the player comes
    // back to this expansion.
    StoredOrder(m_ExpansionType) = Ordinal(order);
    // Under a new order the old page number would point at unrelated cards.
    m_CurrentIndex = 1;
    SortAndShow(order);
}

void CollectionScreen::SortAndShow(ECollectionSortingType order) {
    m_SortingType = order;
    m_SortedIndexList = album::Sorted(m_ExpansionType, order);
    ShowPage();
}

int CollectionScreen::PositionInSlot(int slot) const {
    // Pages count from 1 here: slot 4 of page 3 is entry 12 * 2 + 4 = 28. The entry is a position
    // in the expansion, not the card itself, and an index out of range throws.
    return m_SortedIndexList.at(album::kPageSize * (m_CurrentIndex - 1) + slot);
}

void CollectionScreen::ShowPage() {
    m_PageText->SetText(fmt::format("{}/{}", m_CurrentIndex, m_MaxPage));
    const int collected = album::CollectedCount(m_ExpansionType), total = album::PositionCount(m_ExpansionType);
    m_CollectedBar->m_Text->SetText(fmt::format("{} {} / {}", Translate("Collected"_t), collected, total));
    // The bar takes a fraction, so 36 of 144 gives 0.25. The casts avoid an integer division,
    // which would stay 0 until the album was full.
    m_CollectedBar->SetValue(static_cast<float>(collected) / static_cast<float>(total));

    for (int slot = 0; slot < album::kPageSize; ++slot) {
        const int position = PositionInSlot(slot);
        const int amount = album::AmountAt(m_ExpansionType, position);
        // A card not owned is still passed on with its data, but marked as not owned and without a
        // count.
        ShowSlot(slot, album::CardAt(m_ExpansionType, position), amount > 0,
                 amount > 0 ? "X" + GroupDigits(amount) : "");
    }
}

void CollectionScreen::OnPressViewCard(int slot) {
    const int position = PositionInSlot(slot);
    if (album::AmountAt(m_ExpansionType, position) <= 0) return;
    const CardData card = album::CardAt(m_ExpansionType, position);
    // The album stays open after handing over the card; closing it is up to the owner.
    if (m_CollectionSelectParent) return m_CollectionSelectParent->OnCardSelected(card);
    ShowLargeView(card, CPlayerData::GetFullCardTypeName(card));
}

void CollectionScreen::OnPressLockedPage() {
    CloseScreen();
    // For this expansion the press does no more than close the album.
    if (m_ExpansionType == ECardExpansionType::Quellith) return;
    const EItemType item = InventoryBase::ExpansionTypeToItemType(m_ExpansionType);
    const ECollectionPackType pack = InventoryBase::ItemTypeToCollectionPackType(item);
    // A pack that the shop does not list has no research to lead to.
    if (std::ranges::count(InventoryBase::GetShownCollectionPackType(), pack) == 0) return;
    // The owner of a selection would hide the research screen.
    ShopHold::DismissAll();
    ShopGameMode::OpenUnlockItemScreen(item);
}

}  // namespace mg
