#pragma once

// The middle of a single pack's opening: the pack that tears, the pile of cards that comes out of it, and the fanfare
// for each card as it turns. It only performs; the opening screen decides what happens when.

#include <span>
#include <vector>

#include "core/content/CardData.h"
#include "engine/scene/Node.h"

namespace mg {

class Animation;
class CardOpeningVFX;
class CardTypeLabel;
class CardUI;
class UIImage;

class PackStage final : public Component {
public:
    // The stage must be shown.
    void ShowPack(ECollectionPackType packType, bool isFoilPack, std::span<const CardData> cards);
    void TearPack();
    void TurnCard(int index);
    void PutCardAway(int index);

private:
    void Build() override;
    void OnDisable() override { m_FoilCardGlowDelay.Stop(); }

    void BuildPile(Node& pile);
    void BuildPack(Node& pack);
    void BuildTear(Node& stage);
    // As the card's face comes into view.
    void PlayFanfare(const CardData& card);
    void EndFanfare();

    Node* m_PackImage = nullptr;
    UIImage* m_PackImageFull = nullptr;
    UIImage* m_PackImageTop = nullptr;
    UIImage* m_PackImageBtm = nullptr;
    Node* m_TapImage = nullptr;
    std::vector<Node*> m_FoilList;
    Animation* m_PackAnim = nullptr;
    CardOpeningVFX* m_OpeningVFX = nullptr;

    std::vector<CardUI*> m_CardList;
    std::vector<Animation*> m_CardAnimList;
    Node* m_NewCardGrp = nullptr;
    CardTypeLabel* m_CardTypeText = nullptr;
    Node* m_FoilCardGlow = nullptr;
    RoutineHandle m_FoilCardGlowDelay;

    Node* m_CardRays = nullptr;
    Node* m_RareCardExplosion = nullptr;
    Node* m_Confetti = nullptr;
    Animation* m_ShakeAnim = nullptr;
};

}  // namespace mg
