/*
 * Runs the champion album on a copy of the player's list of won cards. Opening takes a fresh copy,
 * draws the current page and then shows the screen. Drawing a page and tapping a slot both go
 * through CardInSlot, so a slot drawn empty cannot be enlarged.
 */
#include "cards/album/CollectionChampionScreen.h"

#include <algorithm>

#include "cards/album/AlbumOrder.h"
#include "core/audio/SoundManager.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"

namespace mg {

CardData CollectionChampionScreen::CardOf(EMonsterType monster) {
    // This form does not set isChampionCard, and OnPressViewCard picks the type name by that flag.
    if (monster < EMonsterType::None) return {ECardExpansionType::None, monster, ECardBorderType::EX, true};
    return {.monsterType = monster, .borderType = ECardBorderType::FullArt, .isFoil = true, .isChampionCard = true};
}

void CollectionChampionScreen::OpenScreen() {
    if (m_IsScreenOpen) return CloseScreen();
    CopyCollection();
    ShowPage();
    Show();
}

void CollectionChampionScreen::OpenScreenWithTempCardAdded(EMonsterType monster) {
    if (monster <= EMonsterType::None) return;
    CopyCollection();
    m_CollectedCardList.push_back(Ordinal(monster));
    // The extra card goes into the copy alone and is gone at the next CopyCollection. The last
    // page was counted before it was added, and that is where it lands: with 25 cards, 25 / 12 is
    // page 2, and entry 25 is slot 1 there.
    m_CurrentIndex = m_MaxPage;
    ShowPage();
    Show();
}

void CollectionChampionScreen::CopyCollection() {
    m_CollectedCardList = CPlayerData::m_ChampionCardCollectedList;
    // There is always a free slot, which may be on a page of its own.
    m_MaxPage = static_cast<int>(m_CollectedCardList.size()) / album::kPageSize;
}

void CollectionChampionScreen::CloseScreen() {
    if (!TouchManager::AllowsButtonPress()) return;
    SoundManager::GenericMenuClose();
    Hide();
}

void CollectionChampionScreen::TurnPages(int count) {
    const int page = std::clamp(m_CurrentIndex + count, 0, m_MaxPage);
    // At either end the clamped page equals the old one, so there is no redraw and no sound.
    if (std::exchange(m_CurrentIndex, page) == page) return;
    ShowPage();
    SoundManager::GenericConfirm();
}

std::optional<CardData> CollectionChampionScreen::CardInSlot(int slot) const {
    // Slot 1 of page 2 is entry 12 * 2 + 1 = 25. Entries past the end and entries of 0 both count
    // as empty.
    const int entry = album::kPageSize * m_CurrentIndex + slot;
    if (entry >= std::ssize(m_CollectedCardList) || m_CollectedCardList[entry] == 0) return std::nullopt;
    return CardOf(static_cast<EMonsterType>(m_CollectedCardList[entry]));
}

void CollectionChampionScreen::ShowPage() {
    m_PageText->SetText(fmt::format("{}/{}", m_CurrentIndex + 1, m_MaxPage + 1));
    for (int slot = 0; slot < album::kPageSize; ++slot) {
        const auto card = CardInSlot(slot);
        ShowSlot(slot, card.value_or(CardData()), card.has_value());
    }
}

void CollectionChampionScreen::OnPressViewCard(int slot) {
    const auto card = CardInSlot(slot);
    if (card) ShowLargeView(*card, Translate(card->isChampionCard ? "Champion Card"_t : "Special Event"_t));
}

}  // namespace mg
