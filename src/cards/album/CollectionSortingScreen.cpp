/*
 * Shows the sorting pop-up, marks the current order and passes a choice to the album that opened
 * it last.
 */
#include "cards/album/CollectionSortingScreen.h"

#include "cards/album/CollectionScreen.h"
#include "core/audio/SoundManager.h"

namespace mg {

void CollectionSortingScreen::OpenScreen(CollectionScreen& album, ECollectionSortingType order) {
    m_CollectionScreen = &album;
    Highlight(order);
    SoundManager::GenericMenuOpen();
    m_ScreenGrp->SetActive(true);
}

void CollectionSortingScreen::OnPressButton(ECollectionSortingType order) {
    // No album is known before the first OpenScreen.
    if (!m_CollectionScreen) return;
    Highlight(order);
    Hide();
    m_CollectionScreen->OnPressSwitchSortingMethod(order);
}

void CollectionSortingScreen::CloseScreen() {
    SoundManager::GenericMenuClose();
    Hide();
}

void CollectionSortingScreen::Highlight(ECollectionSortingType order) {
    const auto index = static_cast<std::size_t>(order);
    // One highlight moves between the buttons. A stored order outside the list, such as -1, which
    // turns into a huge index, marks the first button.
    m_HighlightBtn->SetParent(*m_BtnList[index < m_BtnList.size() ? index : 0]);
}

}  // namespace mg
