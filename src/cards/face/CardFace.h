#pragma once

// The front of a card, in the normal layout (the monster in a window) or the full-art one (the monster in a scene
// that covers the card).

#include "cards/face/CardParts.h"
#include "core/content/CardData.h"

namespace mg {

struct CardUISetting;
struct MonsterData;

class CardFace final : public Component {
public:
    explicit CardFace(bool isNestedFullArt) { MarkAsNestedFullArt(isNestedFullArt); }

    // The border that the card is drawn with, which for a champion is not the one that it carries.
    static ECardBorderType DrawnBorder(const CardData& card);
    // Chooses the front and the scene.
    static EElementIndex Look(const CardData& card, const MonsterData& monster);
    static std::string NumberText(const CardData& card);

    void Show(const CardData& card, const MonsterData& monster, const Sprite* art);
    void MarkAsNestedFullArt(bool isNested) { m_IsNestedFullArt = isNested; }

private:
    void Build() override;
    void BuildWindow();
    void BuildFullScene();
    void BuildLettering();

    void ShowPictures(const CardData& card, const MonsterData& monster, const Sprite* art);
    void ShowTexts(const CardData& card, const MonsterData& monster);
    void ShowEdition(ECardBorderType border);
    void EvaluateCardUISetting(const CardUISetting& setting);
    void ApplyNormalSetting(const CardUISetting& setting);
    void ApplyFullArtSetting(const CardUISetting& setting);

    bool m_IsNestedFullArt;

    UIImage* m_CardBGImage = nullptr;
    UIImage* m_FullArtBGImage = nullptr;
    UIImage* m_FullArtBGImageMask = nullptr;
    UIImage* m_MonsterGlowMask = nullptr;
    Node* m_LegendGlow = nullptr;
    UIImage* m_CardFoilMaskImage = nullptr;
    UIImage* m_MonsterMask = nullptr;
    UIImage* m_MonsterImage = nullptr;
    // The glint on a foil card's monster, and on its border.
    UIImage* m_MonsterMaskImage = nullptr;
    UIImage* m_BorderGlintImage = nullptr;
    UIImage* m_CardBorderImage = nullptr;
    UIImage* m_RarityImage = nullptr;

    UIText* m_MonsterNameText = nullptr;
    UIImage* m_EditionRibbon = nullptr;
    UIText* m_FirstEditionText = nullptr;
    UIText* m_NumberText = nullptr;
    UIText* m_RarityText = nullptr;
    UIText* m_FameText = nullptr;
    UIText* m_ChampionText = nullptr;
    std::vector<Node*> m_ChampionCardEnableObjectList;
    card::StatRow m_Stats;
};

}  // namespace mg
