#pragma once

namespace mg {

struct CardData;

// A screen that uses an album to let the player choose a card.
class ICollectionSelectScreen {
public:
    virtual void OnCardSelected(const CardData& cardData) = 0;

protected:
    ~ICollectionSelectScreen() = default;
};

}  // namespace mg
