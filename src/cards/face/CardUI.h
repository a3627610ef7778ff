#pragma once

// Shows one card, face up or face down, at any size. It takes no presses and is cheap until it is used: each of its
// layouts is built when a card first needs it.
//
//     m_CardUI = kit::Make<CardUI>(parent, "Card", 240.f);  // 240 wide, and CardUI::kAspect times as high
//     m_CardUI->SetCardUI(card);

#include "core/content/CardData.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class CardFace;
class GhostCardFace;
class Sprite;
class UIImage;
struct CEventPlayer_LoadStreamTextureCompleted;
struct MonsterData;

class CardUI final : public Component {
public:
    static constexpr float kAspect = 1.4f;

    explicit CardUI(float width) : m_Width(width) {}

    // Leaves the card lying as it was; a new view lies face up.
    void SetCardUI(const CardData& cardData);
    // Face up, or showing the back of its expansion.
    void SetIsUnlocked(bool isUnlocked);
    void SetAncientArtifactCardUI(EMonsterType type);
    void SetWidth(float width);

    const CardData& GetCardData() const { return m_CardData; }
    bool IsUnlocked() const { return m_IsUnlocked; }
    // Its picture has not arrived, and the loading picture stands in.
    bool IsMissingArt() const { return m_IsMissingArt; }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildSpecialCard();
    void SetSpecialCardUI();
    void SetGhostCardUI(const MonsterData& monster, bool isBlackGhost);
    void SetPrintedCardUI(const MonsterData& monster);
    void ShowOnly(const Node& layout);

    const Sprite* ArtOrPlaceholder(const Sprite* art);
    void LoadStreamTextureCompleted(const CEventPlayer_LoadStreamTextureCompleted& event);

    float m_Width;
    CardData m_CardData;
    bool m_IsUnlocked = true;
    bool m_IsMissingArt = false;

    Node* m_Sheet = nullptr;
    Node* m_CardFront = nullptr;
    UIImage* m_CardBackImage = nullptr;

    CardFace* m_NormalCard = nullptr;
    CardFace* m_FullArtCard = nullptr;
    GhostCardFace* m_GhostCard = nullptr;
    Node* m_SpecialCardGrp = nullptr;
    UIImage* m_SpecialCardImage = nullptr;
    UIImage* m_SpecialCardGlowImage = nullptr;
    UIImage* m_AncientArtifactImage = nullptr;
};

}  // namespace mg
