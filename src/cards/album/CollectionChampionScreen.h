#pragma once

// The small album of the champion and special cards, in the order won.

#include <optional>

#include "cards/album/AlbumScreen.h"

namespace mg {

class CollectionChampionScreen final : public AlbumScreen {
public:
    // What an entry of the player's champion list stands for: a special card when it is negative.
    static CardData CardOf(EMonsterType monster);

    void OpenScreen() override;
    // Shows one more champion than the player has.
    void OpenScreenWithTempCardAdded(EMonsterType monster);
    void CloseScreen() override;
    void OnPressNext() { TurnPages(1); }
    void OnPressPrevious() { TurnPages(-1); }
    void OnPressViewCard(int slot) override;

private:
    void Build() override;

    void CopyCollection();
    void TurnPages(int count);
    void ShowPage();
    std::optional<CardData> CardInSlot(int slot) const;

    std::vector<int> m_CollectedCardList;
    // Both from 0.
    int m_CurrentIndex = 0;
    int m_MaxPage = 0;
};

}  // namespace mg
