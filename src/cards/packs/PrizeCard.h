#pragma once

// A place for one card of an opening's result. The card lands on it with a halo that tells its worth and, when it is
// the first of its kind, a badge.

#include "core/content/CardData.h"
#include "engine/scene/Node.h"

namespace mg {

class CardUI;
class UIImage;

class PrizeCard final : public Component {
public:
    explicit PrizeCard(float width) : m_Width(width) {}

    void Show(const CardData& card);
    // The place keeps its room in the layout.
    void Hide() { m_Content->SetActive(false); }
    // What comes and goes with the card.
    Node& Content() const { return *m_Content; }

private:
    void Build() override;

    float m_Width;
    Node* m_Content = nullptr;
    UIImage* m_Halo = nullptr;
    CardUI* m_Card = nullptr;
    Node* m_NewCardGrp = nullptr;
};

}  // namespace mg
