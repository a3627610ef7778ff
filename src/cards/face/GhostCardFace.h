#pragma once

// The front of a full-art Ghost card, white or black.

#include "cards/face/CardParts.h"
#include "core/content/CardData.h"

namespace mg {

struct MonsterData;

class GhostCardFace final : public Component {
public:
    void Show(const CardData& card, const MonsterData& monster);
    void SetIsBlack(bool isBlack);

private:
    void Build() override;

    Node* m_WhiteGrp = nullptr;
    Node* m_BlackGrp = nullptr;
    Node* m_FoilGrp = nullptr;
    UIImage* m_MonsterImage = nullptr;
    UIImage* m_MonsterMaskImage = nullptr;
    UIText* m_MonsterNameText = nullptr;
    UIText* m_FameText = nullptr;
    card::StatRow m_Stats;
};

}  // namespace mg
