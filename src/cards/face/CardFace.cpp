/*
 * Fills an already built card front with one card's pictures and texts, then arranges it by the
 * settings of the card's expansion. Show runs its steps in a fixed order: ShowPictures sets the
 * sprites, ShowTexts the lettering and the edition ribbon, and EvaluateCardUISetting then hides or
 * moves parts of the result. That last step uses and overrides what the first two left, so it
 * can't come earlier. The border picture, the number and the ribbon all go by DrawnBorder, which
 * keeps them in agreement.
 */
#include "cards/face/CardFace.h"

#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

// Spaces the numbers in NumberText, which stay distinct only while each border's ordinal lies
// between 0 and 5.
constexpr int kBorderCount = 6;

struct Edition {
    std::string text;
    Color color;
};

Edition EditionOf(ECardBorderType border) {
    switch (border) {
        case ECardBorderType::FirstEdition: return {Translate("1st Edition"_t), Color::Hex(0x2F6FE0)};
        case ECardBorderType::Silver: return {Translate("Silver Edition"_t), Color::Hex(0x8792AB)};
        case ECardBorderType::Gold: return {Translate("Gold Edition"_t), Color::Hex(0xE89A12)};
        case ECardBorderType::EX: return {"EX", Color::Hex(0xE0246E)};
        default: return {};
    }
}

// Sets position and scale outright instead of adding to them, so showing card after card doesn't
// pile up offsets.
void Place(Node& node, Vec3 offset, Vec3 scaleOffset = Vec3(0)) {
    node.SetLocalPosition(offset);
    node.SetLocalScale(Vec3(1) + scaleOffset);
}

}  // namespace

ECardBorderType CardFace::DrawnBorder(const CardData& card) {
    const bool isChampion = card.isChampionCard && card.expansionType != ECardExpansionType::Destiny;
    return isChampion ? ECardBorderType::FullArt : card.borderType;
}

// The order of the tests matters: a champion of the Destiny expansion gets the Destiny look, and a
// champion of the Ghost expansion the champion one.
EElementIndex CardFace::Look(const CardData& card, const MonsterData& monster) {
    if (card.expansionType == ECardExpansionType::Destiny) return EElementIndex::Destiny;
    if (card.isChampionCard) return EElementIndex::Champion;
    if (card.expansionType != ECardExpansionType::Ghost) return monster.ElementIndex;
    return card.isDestiny ? EElementIndex::GhostBlack : EElementIndex::GhostWhite;
}

std::string CardFace::NumberText(const CardData& card) {
    // Each monster takes twelve numbers in a row, six plain and then six foil. Monster ordinal 3
    // with border ordinal 2 in foil gives variant 2 + 6 = 8 and number 12 * 2 + 8 + 1 = 33,
    // printed as 033. From 1000 on, the text grows to four digits.
    const int variant = Ordinal(DrawnBorder(card)) + (card.isFoil ? kBorderCount : 0);
    return fmt::format("{:03}", 2 * kBorderCount * (Ordinal(card.monsterType) - 1) + variant + 1);
}

void CardFace::Show(const CardData& card, const MonsterData& monster, const Sprite* art) {
    ShowPictures(card, monster, art);
    ShowTexts(card, monster);
    EvaluateCardUISetting(InventoryBase::GetCardUISetting(card.expansionType));
}

void CardFace::ShowPictures(const CardData& card, const MonsterData& monster, const Sprite* art) {
    const MonsterData_Asset& assets = GameContent::Get().cards;
    const EElementIndex look = Look(card, monster);
    m_CardBGImage->m_Sprite = assets.GetCardFrontSprite(look);
    m_FullArtBGImage->m_Sprite = assets.GetCardBGSprite(look);
    m_CardFoilMaskImage->m_Sprite = assets.GetCardFoilMaskSprite(card.expansionType);
    m_MonsterImage->m_Sprite = m_MonsterMaskImage->m_Sprite = art;
    m_CardBorderImage->m_Sprite = m_BorderGlintImage->m_Sprite =
        Sprites::Get("cards/border/" + EnumName(DrawnBorder(card)));
    m_RarityImage->m_Sprite = assets.GetCardBorderSprite(monster.Rarity);

    m_LegendGlow->SetActive(monster.Rarity >= ERarity::Legendary);
    for (UIImage* foil : {m_CardFoilMaskImage, m_MonsterMaskImage, m_BorderGlintImage}) foil->SetEnabled(card.isFoil);
}

void CardFace::ShowTexts(const CardData& card, const MonsterData& monster) {
    m_MonsterNameText->SetText(monster.Name);
    m_NumberText->SetText(NumberText(card));
    m_RarityText->SetText([&monster] { return monster.GetRarityName(); });
    m_Stats.Show(monster.BaseStats);
    ShowEdition(DrawnBorder(card));

    m_FameText->SetText(GroupDigits(CPlayerData::GetCardFameAmount(card)));
    // The parent is the tag that FameTag made, so the star goes with the text. On a champion the
    // crown and its label show instead.
    m_FameText->GetNode().Parent()->SetActive(!card.isChampionCard);
    for (Node* node : m_ChampionCardEnableObjectList) node->SetActive(card.isChampionCard);
}

void CardFace::ShowEdition(ECardBorderType border) {
    const Edition edition = EditionOf(border);
    m_EditionRibbon->GetNode().SetActive(!edition.text.empty());
    m_EditionRibbon->m_Color = edition.color;
    m_FirstEditionText->SetText([border] { return EditionOf(border).text; });
}

void CardFace::EvaluateCardUISetting(const CardUISetting& setting) {
    m_MonsterNameText->SetEnabled(m_IsNestedFullArt ? setting.showNameFullArt : setting.showName);
    m_Stats.Chip(0).SetActive(m_IsNestedFullArt ? setting.fullArtShowStat1 : setting.showStat1);
    m_Stats.Chip(1).SetActive(setting.showStat2);
    m_Stats.Chip(2).SetActive(setting.showStat3);
    m_Stats.Chip(3).SetActive(setting.showStat4);
    Place(m_Stats.Chip(0), setting.stat1PosOffset, setting.stat1ScaleOffset);
    m_IsNestedFullArt ? ApplyFullArtSetting(setting) : ApplyNormalSetting(setting);
}

void CardFace::ApplyNormalSetting(const CardUISetting& setting) {
    // Only ever hides: ShowEdition has settled whether the card has an edition, and switching the
    // ribbon on here could show an empty one.
    if (!setting.showEdition) m_EditionRibbon->GetNode().SetActive(false);
    m_RarityImage->SetEnabled(setting.showRarity);
    m_RarityText->SetEnabled(setting.showRarity);
    m_NumberText->SetEnabled(setting.showNumber);

    Place(m_NumberText->GetNode(), setting.numberPosOffset);
    Place(m_EditionRibbon->GetNode(), setting.editionPosOffset);
    // With a scale offset of 0.1 the window scales to 1.1 and the art inside it to 0.9, which
    // comes to 0.99 of its size.
    for (const UIImage* mask : {m_MonsterMask, m_MonsterGlowMask}) {
        Place(mask->GetNode(), setting.monsterImagePosOffset, setting.monsterImageScaleOffset);
    }
    // The art shrinks as its window grows, and so keeps about its size.
    Place(m_MonsterImage->GetNode(), setting.artworkImagePosOffset, -setting.monsterImageScaleOffset);
    Place(*m_FameText->GetNode().Parent(), setting.famePosOffset, setting.fameScaleOffset);
    Place(m_MonsterNameText->GetNode(), setting.namePosOffset);
}

// Needs the layout of BuildFullScene, as BuildWindow leaves m_FullArtBGImageMask null, and the
// sprite that ShowPictures gave m_CardBGImage. With that sprite on their masks, the scene, the
// glow and the monster are cut to the shape of the front.
void CardFace::ApplyFullArtSetting(const CardUISetting& setting) {
    for (UIImage* mask : {m_MonsterMask, m_MonsterGlowMask}) {
        mask->m_Sprite = m_CardBGImage->m_Sprite;
        Place(mask->GetNode(), setting.fullArtMonsterImagePosOffset, setting.fullArtMonsterImageScaleOffset);
    }
    m_FullArtBGImageMask->m_Sprite = m_CardBGImage->m_Sprite;
    Place(m_FullArtBGImageMask->GetNode(), Vec3(0),
          setting.fullArtMonsterImageScaleOffset + setting.fullArtBGMaskScaleOffset);
    Place(m_MonsterImage->GetNode(), setting.fullArtArtworkImagePosOffset);
    Place(*m_FameText->GetNode().Parent(), setting.fullArtFamePosOffset, setting.fullArtFameScaleOffset);
    Place(m_MonsterNameText->GetNode(), setting.fullArtNamePosOffset);
}

}  // namespace mg
