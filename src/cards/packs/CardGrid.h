#pragma once

// The cards of up to ten packs, two packs to a row, and the mapping from a tap to the card under it.

#include <functional>
#include <optional>
#include <vector>

#include "core/content/CardData.h"
#include "engine/scene/Node.h"

namespace mg {

class PrizeCard;
class UIImage;
class UIText;

class CardGrid final : public Component {
public:
    static constexpr int kColumns = 8, kRows = 5, kCapacity = kColumns * kRows;

    explicit CardGrid(std::function<void()> onTap) : m_OnTap(std::move(onTap)) {}

    // Clears the grid and sets out trays for this many cards.
    void Prepare(ECollectionPackType packType, int packCount, int cardCount);
    void Deal(int index, const CardData& card);
    // The place under a screen position, whether or not a card lies there.
    std::optional<int> IndexAt(Vec2 pointer) const;

    // `u` runs from the top-left marker to the right one, `v` to the bottom one. Outside the grid these give -1.
    static int ColumnAt(float u);
    static int RowAt(float v);

private:
    void Build() override;

    std::function<void()> m_OnTap;
    Node* m_Heading = nullptr;
    std::vector<UIImage*> m_PackImages;
    UIText* m_PackCountText = nullptr;
    Node* m_MultiPackViewCardBlocker = nullptr;
    std::vector<Node*> m_Trays;
    std::vector<PrizeCard*> m_MultiOpenAllCardList;
    UIText* m_MoreCardsText = nullptr;
    Node* m_TestPos = nullptr;
    Node* m_TestPos2 = nullptr;
    Node* m_TestPosBtm = nullptr;
};

}  // namespace mg
