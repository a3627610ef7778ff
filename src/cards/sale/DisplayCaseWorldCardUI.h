#pragma once

// The cards on sale as the shop sees them: the first stand in the display case, and the rest hover above it.

#include <optional>
#include <vector>

#include "core/content/CardData.h"
#include "engine/scene/Component.h"
#include "shop/ports/DisplayCaseCards.h"

namespace mg {

class Animation;
class CardUI;

class DisplayCaseWorldCardUI final : public Component, public DisplayCaseCards {
public:
    void UpdateCardPos(const Node& objectGrp) override;
    void SetCardsShown(bool isShown) override;
    void UpdateCardData(int index, const std::optional<CardData>& cardData);

private:
    struct WorldCard {
        Node* group;
        CardUI* view;
        Animation* anim;
    };

    void Build() override;

    Node* m_CardsGrp = nullptr;
    // By slot.
    std::vector<WorldCard> m_Cards;
};

}  // namespace mg
