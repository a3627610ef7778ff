#pragma once

// Draws the card in a buy pop-up.

namespace mg {

class Node;
struct CardData;

class SoldCardFace {
public:
    // Shows the card's front, filling `holder`. That is an interface node of a card's shape, empty the first time and
    // handed in again for later cards.
    virtual void ShowCard(Node& holder, const CardData& cardData) = 0;

protected:
    ~SoldCardFace() = default;
};

}  // namespace mg
