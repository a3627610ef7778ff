#pragma once

// One card of an opening, large, with arrows to the cards before and after it. A tap anywhere else closes it.

#include <functional>

#include "core/content/CardData.h"
#include "engine/scene/Node.h"

namespace mg {

class CardTypeLabel;
class CardUI;
class UIText;

class CardCloseUp final : public Component {
public:
    explicit CardCloseUp(std::function<void(bool isPrevious)> onStep) : m_OnStep(std::move(onStep)) {}

    void Show(const CardData& card, int index, int count);
    void Close();

private:
    void Build() override;

    std::function<void(bool)> m_OnStep;
    Node* m_Holder = nullptr;
    CardUI* m_ViewCard = nullptr;
    Node* m_Rays = nullptr;
    Node* m_ViewCardDimensionGlow = nullptr;
    Node* m_NewCardGrp = nullptr;
    CardTypeLabel* m_ViewCardTypeText = nullptr;
    UIText* m_PositionText = nullptr;
};

}  // namespace mg
