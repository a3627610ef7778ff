#pragma once

// The album: the player's cards, one expansion at a time, in the order chosen for that expansion. In selection mode it
// hands the tapped card to its owner instead of enlarging it.

#include "cards/album/AlbumScreen.h"

namespace mg {

class CollectionSortingScreen;
class ICollectionSelectScreen;

class CollectionScreen final : public AlbumScreen {
public:
    explicit CollectionScreen(kit::UILayer layer) : m_Layer(layer) {}

    void OpenScreen() override;
    void CloseScreen() override;
    void OpenScreenToFirstAvailableCard();

    // For good. The owner then closes the album, and answers the back key.
    void SetAsSelectionScreen(ICollectionSelectScreen& owner);
    void CloseSelectionScreen() { Hide(); }
    CollectionSortingScreen& SortingScreen() const { return *m_CollectionSortingScreen; }

    void OnPressNext() { TurnPages(1); }
    void OnPressPrevious() { TurnPages(-1); }
    void OnPressNextTen() { TurnPages(10); }
    void OnPressPreviousTen() { TurnPages(-10); }
    void OnPressNextExpansionAlbum() { SwitchExpansion(1); }
    void OnPressPreviousExpansionAlbum() { SwitchExpansion(-1); }
    void OnPressOpenSortingScreen();
    void OnPressSwitchSortingMethod(ECollectionSortingType order);
    void OnPressLockedPage();
    void OnPressViewCard(int slot) override;

    // From 1.
    int GetCurrentPageIndex() const { return m_CurrentIndex; }

private:
    void Build() override;
    void BuildExpansionRow(kit::Parent body);
    void BuildLock(kit::Parent page);
    void BuildPageRow(kit::Parent body);
    void OnBack() override;

    void TurnPages(int count);
    void SwitchExpansion(int step);
    void ShowExpansion(int index);
    void UpdateSwitchArrows();
    void SortAndShow(ECollectionSortingType order);
    void ShowPage();
    int PositionInSlot(int slot) const;

    kit::UILayer m_Layer;
    ICollectionSelectScreen* m_CollectionSelectParent = nullptr;
    ECardExpansionType m_ExpansionType = ECardExpansionType::None;
    ECollectionSortingType m_SortingType = ECollectionSortingType::Default;
    std::vector<int> m_SortedIndexList;
    int m_CurrentIndex = 1;
    int m_MaxPage = 1;
    // These two run over the shown expansions.
    int m_CurrentPageIndex = 0;
    std::vector<bool> m_IsExpansionUnlocked;

    CollectionSortingScreen* m_CollectionSortingScreen = nullptr;
    UIText* m_HeadingText = nullptr;
    UIText* m_TitleText = nullptr;
    UIText* m_CurrentPageText = nullptr;
    kit::PushButton* m_PageBackBtn = nullptr;
    kit::PushButton* m_PageNextBtn = nullptr;
    kit::Bar* m_CollectedBar = nullptr;
    Node* m_SortButton = nullptr;
    Node* m_AlbumLockGrp = nullptr;
};

}  // namespace mg
